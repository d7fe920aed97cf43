// Hunt-and-kill: from cell 0 the carving walks to random neighbours not yet
// in the maze; when it is stuck it hunts, row by row from the top, for the
// first cell not in the maze beside one that is, joins it to a random such
// neighbour (which opens the wall going into it) and walks on from there.
//
// Since the carving starts at cell 0, every cell before the first cell not
// in the maze is in it, and that cell has one in the maze above it or to
// its left: the hunt's cell is simply the first cell not in the maze. A
// cursor keeps where the last hunt stopped, so the hunts together pass over
// each cell once and the carving stays linear.
//
// Draws, in order: for each step of a walk, one draw for the side among
// the neighbours not in the maze (PickSide); for each hunt, one draw for
// the side among the neighbours in the maze (PickSide). A stuck walk takes
// no draw.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

CarveResult HuntAndKill(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    Carving run(maze, seed, progress);
    const CellGrid& grid = run.grid;
    std::uint8_t* codes = run.codes;
    const std::int64_t total = maze.cellCount();
    const auto outside = [](std::uint8_t code) { return code == 0; };
    const auto inside = [](std::uint8_t code) { return code != 0; };

    codes[0] = CarvedMaze::kStart;
    Position at;
    std::int64_t cursor = 0;
    for (;;) {
        // Walk while a neighbour is not in the maze.
        for (unsigned open; (open = grid.SidesWhere(codes, at.cell, at.Sides(grid), outside)) != 0;) {
            const unsigned side = PickSide(open, static_cast<unsigned>(run.random.Next()));
            grid.Open(codes, at.cell, side, sink);
            at.Move(grid, side);
            if (!run.ticker.Tick()) return CarveResult::Cancelled;
        }
        // Hunt.
        while (cursor < total && codes[cursor] != 0) ++cursor;
        if (cursor == total) return CarveResult::Done;
        at.cell = static_cast<std::int32_t>(cursor);
        at.row = at.cell / maze.cols();
        at.col = at.cell % maze.cols();
        const unsigned in = grid.SidesWhere(codes, at.cell, at.Sides(grid), inside);
        const unsigned side = PickSide(in, static_cast<unsigned>(run.random.Next()));
        grid.Open(codes, at.cell + grid.Step(side), OppositeSide(side), sink);
        if (!run.ticker.Tick()) return CarveResult::Cancelled;
    }
}

} // namespace maze::carve
