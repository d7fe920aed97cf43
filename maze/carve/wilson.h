#pragma once

// Wilson's algorithm: the maze starts as one random cell; from each cell
// not yet in it, taken in cell order, a random walk runs until it meets the
// maze, and the walk with its loops erased joins the maze. Every perfect
// maze of a part is equally likely. A walk in a part the maze has not
// reached would never end, so each other part first takes its first cell in
// cell order into the maze, as the random cell began the start's part.
//
// The walk keeps, in each cell it passes, the side it last left by, so a
// loop is erased by the walk's own later exit; retracing those sides from
// the walk's first cell follows the loop-erased path, and each cell on it
// opens its side going that way.
//
// Draws, in order: the start cell, RandomBelow(cells); then the walks'
// steps as the grid's walk draws give them, shared from one walk to the
// next, a side without a neighbour passed over.

#include <cstdint>
#include <vector>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

struct Wilson {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        std::uint8_t* state = run.state;
        // kMark: the cell is in the maze (kJoined only says a side was opened
        // into it, which a walk's first cell never gets).
        const auto inMaze = [state](std::int32_t cell) { return (state[cell] & Run::kMark) != 0; };
        if (!run.FindParts()) return CarveResult::OutOfMemory;
        std::vector<bool> reached;
        WalkChecks checks(run.progress, cells);

        const std::int32_t start = RandomCell(run.random, cells);
        run.Start(start);
        state[start] |= Run::kMark;
        if constexpr (!Run::kConnected) {
            reached.assign(static_cast<std::size_t>(run.partCount()), false);
            reached[static_cast<std::size_t>(run.PartOf(start))] = true;
        }
        auto steps = run.StartWalks();
        std::int64_t joined = 1;
        for (auto first = run.At(0); first.cell < cells; first = run.After(first)) {
            if (inMaze(first.cell)) continue;
            if constexpr (!Run::kConnected) {
                const auto part = static_cast<std::size_t>(run.PartOf(first.cell));
                if (!reached[part]) {
                    reached[part] = true;
                    run.Start(first.cell);
                    state[first.cell] |= Run::kMark;
                    ++joined;
                    continue;
                }
            }
            auto at = first;
            do {
                const int side = steps.Next(at);
                const std::int32_t next = run.Beyond(at, side);
                if (next == kOutside) continue;
                run.KeepWalkSide(at.cell, side);
                at = run.Enter(at, side, next);
                if (!checks.Step(joined)) return CarveResult::Cancelled;
            } while (!inMaze(at.cell));
            for (std::int32_t cell = first.cell; !inMaze(cell);) {
                const int side = run.WalkSide(cell);
                state[cell] = static_cast<std::uint8_t>((state[cell] & Run::kJoined) | Run::kMark);
                cell = run.Open(cell, side);
                ++joined;
                if (!run.Tick()) return CarveResult::Cancelled;
            }
        }
        run.ClearMarks();
        return CarveResult::Done;
    }
};

} // namespace maze::carve
