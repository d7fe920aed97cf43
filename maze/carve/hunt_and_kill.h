#pragma once

// Hunt-and-kill: from cell 0 the carving walks to random neighbours not yet
// in the maze; when it is stuck it hunts for the lowest-numbered cell not
// in the maze beside one that is, joins it to a random such neighbour
// (which opens the side going into it) and walks on from there. When no
// cell is beside the maze but some are left, they lie in other parts: the
// first of them starts a new walk. How a grid finds the hunt's cell is its
// own (Run::Hunt): the square grid's is simply its first cell not in the
// maze.
//
// Draws, in order: for each step of a walk, one draw for the side among the
// neighbours not in the maze (PickSide, in side order); for each hunt, one
// draw for the side among the neighbours in the maze. A stuck walk and a
// new part take no draw.

#include <cstdint>

#include "maze/carve/carving_kit.h"

namespace maze::carve {

struct HuntAndKill {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        const auto unentered = [](std::uint8_t code) { return code == 0; };
        const auto joined = [](std::uint8_t code) { return (code & Run::kJoined) != 0; };
        typename Run::Hunt hunt(run);

        run.Start(0);
        auto at = run.At(0);
        hunt.Joined(at);
        std::int32_t cursor = 0;
        for (;;) {
            // Walk while a neighbour is not in the maze.
            for (unsigned open; (open = run.SidesWhere(at, unentered)) != 0;) {
                const int side = run.PickSide(open);
                at = run.Enter(at, side, run.Open(at, side));
                hunt.Joined(at);
                if (!run.Tick()) return CarveResult::Cancelled;
            }
            std::int32_t cell = hunt.Next();
            if (cell >= 0) {
                at = run.At(cell);
                const int side = run.PickSide(run.SidesWhere(at, joined));
                run.Open(run.NeighbourOf(cell, side), run.BackSide(at, side));
                hunt.Joined(at);
                if (!run.Tick()) return CarveResult::Cancelled;
                continue;
            }
            if constexpr (Run::kConnected) return CarveResult::Done;
            cell = NextCellWhere(cursor, cells, [&run](std::int32_t c) { return run.state[c] == 0; });
            if (cell == cells) return CarveResult::Done;
            run.Start(cell);
            at = run.At(cell);
            hunt.Joined(at);
        }
    }
};

} // namespace maze::carve
