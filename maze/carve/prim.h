#pragma once

// Prim's algorithm as a growing frontier: the maze starts as one random
// cell; each step takes a random frontier cell (one beside the maze, not in
// it) and joins it to a random neighbour already in the maze, which opens
// the side by going into it. When the frontier runs out with cells left,
// they lie in other parts: the first of them in cell order starts the next.
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// the frontier cell, RandomBelow(frontier size), and one draw for the
// neighbour in the maze, PickSide over those neighbours in side order. The
// frontier is a list; a taken cell is replaced by the last one, and a
// joined cell's new frontier neighbours are appended in side order.

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

struct Prim {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        // The frontier never holds more cells than the grid has.
        WorkTable<std::int32_t> frontier(cells);
        if (!frontier) return CarveResult::OutOfMemory;
        std::uint8_t* state = run.state;
        const auto unentered = [](std::uint8_t code) { return code == 0; };
        const auto joined = [](std::uint8_t code) { return (code & Run::kJoined) != 0; };

        std::int32_t size = 0;
        const auto join = [&](const auto& at) {
            const unsigned sides = run.SidesWhere(at, unentered);
            for (unsigned side = 0; sides >> side != 0; ++side) {
                if ((sides >> side & 1u) == 0) continue;
                const std::int32_t next = run.NeighbourOf(at.cell, static_cast<int>(side));
                state[next] = Run::kFrontier;
                frontier[size++] = next;
            }
        };
        std::int32_t cursor = 0;
        for (std::int32_t start = RandomCell(run.random, cells); start < cells;
             start = NextCellWhere(cursor, cells, [state](std::int32_t cell) { return state[cell] == 0; })) {
            run.Start(start);
            join(run.At(start));
            while (size > 0) {
                const auto taken = static_cast<std::int32_t>(RandomBelow(run.random, static_cast<std::uint32_t>(size)));
                const auto at = run.At(frontier[taken]);
                frontier[taken] = frontier[--size];
                const int side = run.PickSide(run.SidesWhere(at, joined));
                state[at.cell] = 0;
                run.Open(run.NeighbourOf(at.cell, side), run.BackSide(at, side));
                join(at);
                if (!run.Tick()) return CarveResult::Cancelled;
            }
            if constexpr (Run::kConnected) break;
        }
        return CarveResult::Done;
    }
};

} // namespace maze::carve
