#pragma once

// The randomised depth-first search: from the current cell the carving goes
// into a neighbour not yet entered, opening the side between; a cell with
// none steps back to the cell it was entered from. Each part of the grid
// begins at its first cell in cell order, the first at cell 0.
//
// The way back is kept a cell (on the square grid it is the side the
// table says the cell was entered by), so no stack is needed.
//
// Draws: one a visit, Pick(side count), the visit trying the sides
// cyclically from the drawn one; a visit that finds none draws too, so a
// grid of N cells gives 2N − 1 draws.

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/carve/side_sets.h"

namespace maze::carve {

struct Backtracker {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        std::int32_t cursor = 0;
        for (std::int32_t start = 0; start < cells;
             start = NextCellWhere(cursor, cells, [&run](std::int32_t cell) { return run.state[cell] == 0; })) {
            run.Start(start);
            for (auto at = run.At(start);;) {
                const int count = run.SideCount(at);
                const auto first = static_cast<unsigned>(run.Pick(count));
                const int side = FirstSideFrom(run.UnenteredSides(at), first, static_cast<unsigned>(count));
                if (side >= 0) {
                    run.KeepWayBack(run.Open(at, side), run.BackSide(at, side));
                    at = run.Step(at, side);
                    if (!run.Tick()) return CarveResult::Cancelled;
                    continue;
                }
                const int back = run.WayBack(at);
                if (back < 0) break;
                at = run.Step(at, back);
            }
            if constexpr (Run::kConnected) break;
        }
        return CarveResult::Done;
    }
};

} // namespace maze::carve
