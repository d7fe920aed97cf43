// The Aldous–Broder algorithm: a random walk over the whole grid from a
// random cell; whenever the walk enters a cell for the first time, the wall
// it crossed is opened, going the way the walk went. Every perfect maze of
// the grid is equally likely.
//
// A walk has to cover the grid, about cells × log² cells steps, so a step
// is kept to a few instructions: its side comes two bits at a time from
// one draw, and which sides lead off the grid is a mask kept with the row
// and column.
//
// Draws, in order: the start cell, RandomBelow(cells); then the steps as
// DirectionDraws gives them (seven 2-bit sides a draw, lowest first), a
// side off the grid passed over.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

CarveResult AldousBroder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink,
                         const CarveProgress& progress) {
    Carving run(maze, seed, progress);
    // A copy, which the compiler keeps in registers across the table's stores.
    const CellGrid grid = run.grid;
    std::uint8_t* codes = run.codes;
    const std::int64_t total = maze.cellCount();
    WalkChecks checks(progress, total);

    Position at;
    at.cell = run.StartAtRandomCell(maze);
    at.row = at.cell / maze.cols();
    at.col = at.cell % maze.cols();
    DirectionDraws sides(run.random);
    unsigned edges = ~at.Sides(grid) & 0xFu;
    std::int64_t joined = 1;
    while (joined < total) {
        const unsigned side = sides.Next();
        if ((edges >> side & 1u) != 0) continue;
        // A cell the walk has entered before has a kEntered or kStart bit.
        if (codes[at.cell + grid.Step(side)] == 0) {
            grid.Open(codes, at.cell, side, sink);
            ++joined;
            if (!run.ticker.Tick()) return CarveResult::Cancelled;
        }
        at.Move(grid, side);
        edges = ~at.Sides(grid) & 0xFu;
        if (!checks.Step(joined)) return CarveResult::Cancelled;
    }
    return CarveResult::Done;
}

} // namespace maze::carve
