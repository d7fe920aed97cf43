#pragma once

// The growing tree: a list of active cells, at first one random cell. Each
// step works on the newest active cell or on a random one, at even odds: it
// opens the side to a random neighbour not yet in the maze, going into it,
// and makes that neighbour the newest; a cell with no such neighbour leaves
// the list. When the list runs out with cells left, they lie in other
// parts: the first of them in cell order starts the list again.
//
// The list keeps the order cells were added in (ActiveCells).
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// one draw for newest or random (RandomHalf), for a random one
// RandomBelow(list length) until an active cell comes up, and for a cell
// with a neighbour not in the maze one draw for the side (PickSide, in
// side order).

#include <cstdint>

#include "maze/carve/active_cells.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

struct GrowingTree {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        // Each cell is added to the list once at most.
        WorkTable<std::int32_t> list(cells);
        if (!list) return CarveResult::OutOfMemory;
        ActiveCells active(list.data());
        const auto unentered = [&run](std::int32_t cell) { return run.state[cell] == 0; };

        std::int32_t cursor = 0;
        for (std::int32_t start = RandomCell(run.random, cells); start < cells;
             start = NextCellWhere(cursor, cells, unentered)) {
            run.Start(start);
            active.Add(start);
            while (active.active() > 0) {
                const std::int32_t index = RandomHalf(run.random) ? active.Newest() : active.Random(run.random);
                const auto at = run.At(active.CellAt(index));
                const unsigned open = run.SidesWhere(at, [](std::uint8_t code) { return code == 0; });
                if (open == 0) {
                    active.Retire(index);
                    continue;
                }
                active.Add(run.Open(at, run.PickSide(open)));
                if (!run.Tick()) return CarveResult::Cancelled;
            }
            if constexpr (Run::kConnected) break;
        }
        return CarveResult::Done;
    }
};

} // namespace maze::carve
