// Wilson's algorithm: the maze starts as one random cell; from each cell not
// yet in it, taken row by row, a random walk runs until it meets the maze,
// and the walk with its loops erased joins the maze. Every perfect maze of
// the grid is equally likely.
//
// The walk keeps, in each cell it passes, the side it last left by, so a
// loop is erased by the walk's own later exit; retracing those sides from
// the walk's first cell follows the loop-erased path, and each cell on it
// opens its wall going that way.
//
// Draws, in order: the start cell, RandomBelow(cells); then the walks' steps
// as DirectionDraws gives them (seven 2-bit sides a draw, lowest first,
// shared from one walk to the next), a side off the grid passed over.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

namespace {

// Scratch bits: the cell is in the maze; the side the walk last left it by.
constexpr std::uint8_t kInMaze = 0x80;
constexpr unsigned kLeftShift = 5;

} // namespace

CarveResult Wilson(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    Carving run(maze, seed, progress);
    // A copy, which the compiler keeps in registers across the table's stores.
    const CellGrid grid = run.grid;
    std::uint8_t* codes = run.codes;
    const std::int64_t total = maze.cellCount();
    WalkChecks checks(progress, total);

    run.StartAtRandomCell(maze, kInMaze);
    DirectionDraws sides(run.random);
    std::int64_t joined = 1;
    for (Position first; first.cell < total; ++first.cell) {
        if ((codes[first.cell] & kInMaze) == 0) {
            Position at = first;
            unsigned edges = ~at.Sides(grid) & 0xFu;
            do {
                const unsigned side = sides.Next();
                if ((edges >> side & 1u) != 0) continue;
                codes[at.cell] = static_cast<std::uint8_t>(side << kLeftShift);
                at.Move(grid, side);
                edges = ~at.Sides(grid) & 0xFu;
                if (!checks.Step(joined)) return CarveResult::Cancelled;
            } while ((codes[at.cell] & kInMaze) == 0);
            for (std::int32_t cell = first.cell; (codes[cell] & kInMaze) == 0;) {
                const unsigned side = codes[cell] >> kLeftShift & 3u;
                codes[cell] = (codes[cell] & CarvedMaze::kEnteredMask) | kInMaze;
                grid.Open(codes, cell, side, sink);
                cell += grid.Step(side);
                ++joined;
                if (!run.ticker.Tick()) return CarveResult::Cancelled;
            }
        }
        if (++first.col == maze.cols()) {
            first.col = 0;
            ++first.row;
        }
    }
    ClearScratch(maze);
    return CarveResult::Done;
}

} // namespace maze::carve
