#pragma once

// The Aldous–Broder algorithm: a random walk over a part from a random
// cell; whenever the walk enters a cell for the first time, the side it
// crossed is opened, going the way the walk went. Every perfect maze of a
// part is equally likely. A walk never leaves its part: once it has entered
// all of the part's cells, the first cell not yet entered in cell order
// starts a walk over the next part.
//
// A walk has to cover its part, about cells × log² cells steps, so a step
// is kept to a few instructions.
//
// Draws, in order: the start cell, RandomBelow(cells); then the steps as
// the grid's walk draws give them, a side without a neighbour passed over.

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

struct AldousBroder {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        std::uint8_t* state = run.state;
        if (!run.FindParts()) return CarveResult::OutOfMemory;
        WalkChecks checks(run.progress, cells);

        std::int64_t joined = 0;
        std::int32_t cursor = 0;
        for (std::int32_t start = RandomCell(run.random, cells); start < cells;
             start = NextCellWhere(cursor, cells, [state](std::int32_t cell) { return state[cell] == 0; })) {
            run.Start(start);
            ++joined;
            auto at = run.At(start);
            auto steps = run.StartWalks();
            for (std::int64_t left = run.PartSizeOf(start) - 1; left > 0;) {
                const int side = steps.Next(at);
                const std::int32_t next = run.Beyond(at, side);
                if (next == kOutside) continue;
                if (state[next] == 0) {
                    run.Open(at, side);
                    ++joined;
                    --left;
                    if (!run.Tick()) return CarveResult::Cancelled;
                }
                at = run.Enter(at, side, next);
                if (!checks.Step(joined)) return CarveResult::Cancelled;
            }
            if constexpr (Run::kConnected) break;
        }
        return CarveResult::Done;
    }
};

} // namespace maze::carve
