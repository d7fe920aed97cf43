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
// How many steps a walk takes between asking whether to go on, when no
// cell joins the maze for that long.
constexpr std::int64_t kStepsBetweenChecks = std::int64_t{1} << 24;

} // namespace

CarveResult Wilson(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    const CellGrid grid(maze);
    const std::int32_t cols = maze.cols();
    const std::int64_t total = maze.cellCount();
    std::uint8_t* codes = maze.codes();
    CarveTicker ticker(maze, progress);
    MazeRandom random;
    random.Seed(seed);
    DirectionDraws sides(random);
    constexpr std::int32_t kRowStep[4] = {-1, 1, 0, 0};
    constexpr std::int32_t kColStep[4] = {0, 0, -1, 1};

    const auto start = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(total)));
    codes[start] = CarvedMaze::kStart | kInMaze;
    std::int64_t joined = 1;
    std::int64_t untilCheck = kStepsBetweenChecks;
    for (std::int32_t first = 0, firstRow = 0, firstCol = 0; first < total; ++first) {
        if ((codes[first] & kInMaze) == 0) {
            std::int32_t cell = first, row = firstRow, col = firstCol;
            unsigned edges = ~grid.SidesAt(row, col) & 0xFu;
            do {
                const unsigned side = sides.Next();
                if ((edges >> side & 1u) != 0) continue;
                codes[cell] = static_cast<std::uint8_t>(side << kLeftShift);
                cell += grid.Step(side);
                row += kRowStep[side];
                col += kColStep[side];
                edges = ~grid.SidesAt(row, col) & 0xFu;
                if (--untilCheck == 0) {
                    untilCheck = kStepsBetweenChecks;
                    if (progress && !progress(joined, total)) return CarveResult::Cancelled;
                }
            } while ((codes[cell] & kInMaze) == 0);
            for (cell = first; (codes[cell] & kInMaze) == 0;) {
                const unsigned side = codes[cell] >> kLeftShift & 3u;
                codes[cell] = (codes[cell] & CarvedMaze::kEnteredMask) | kInMaze;
                grid.Open(codes, cell, side, sink);
                cell += grid.Step(side);
                ++joined;
                if (!ticker.Tick()) return CarveResult::Cancelled;
            }
        }
        if (++firstCol == cols) {
            firstCol = 0;
            ++firstRow;
        }
    }
    ClearScratch(maze);
    return CarveResult::Done;
}

} // namespace maze::carve
