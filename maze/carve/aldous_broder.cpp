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

namespace {

// How many steps the walk takes between asking whether to go on, when no
// cell joins the maze for that long (near the end, most of the time).
constexpr std::int64_t kStepsBetweenChecks = std::int64_t{1} << 24;

} // namespace

CarveResult AldousBroder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink,
                         const CarveProgress& progress) {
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

    std::int32_t cell = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(total)));
    std::int32_t row = cell / cols, col = cell % cols;
    unsigned edges = ~grid.SidesAt(row, col) & 0xFu;
    codes[cell] = CarvedMaze::kStart;
    std::int64_t joined = 1;
    std::int64_t untilCheck = kStepsBetweenChecks;
    while (joined < total) {
        const unsigned side = sides.Next();
        if ((edges >> side & 1u) != 0) continue;
        const std::int32_t next = cell + grid.Step(side);
        // A cell the walk has entered before has a kEntered or kStart bit.
        if (codes[next] == 0) {
            grid.Open(codes, cell, side, sink);
            ++joined;
            if (!ticker.Tick()) return CarveResult::Cancelled;
        }
        cell = next;
        row += kRowStep[side];
        col += kColStep[side];
        edges = ~grid.SidesAt(row, col) & 0xFu;
        if (--untilCheck == 0) {
            untilCheck = kStepsBetweenChecks;
            if (progress && !progress(joined, total)) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace maze::carve
