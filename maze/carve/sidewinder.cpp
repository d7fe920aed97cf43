// Sidewinder: row by row from the top, cells join a run to the right until
// the run ends, and then one cell of the run opens Up. The top row, with
// nowhere to go up, is one run along the whole row.
//
// Draws: below the top row, one RandomHalf for each cell left of the right
// edge (heads ends the run there, tails opens Right); at the right edge the
// run ends without a draw. An ended run of n cells takes one RandomBelow(n)
// for the cell that opens Up, counted from the run's left end.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"

namespace maze::carve {

CarveResult Sidewinder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    MazeRandom random;
    random.Seed(seed);
    CarveTicker ticker(maze, progress);
    const std::int32_t cols = maze.cols(), rows = maze.rows();
    for (std::int32_t col = 0; col + 1 < cols; ++col) {
        OpenWall(maze, {col, Direction::Right}, sink);
        if (!ticker.Tick()) return CarveResult::Cancelled;
    }
    for (std::int32_t row = 1; row < rows; ++row) {
        std::int32_t runStart = 0;
        for (std::int32_t col = 0; col < cols; ++col) {
            const bool endsRun = col == cols - 1 || RandomHalf(random);
            if (endsRun) {
                const auto up = runStart + static_cast<std::int32_t>(
                                               RandomBelow(random, static_cast<std::uint32_t>(col - runStart + 1)));
                OpenWall(maze, {maze.CellAt(row, up), Direction::Up}, sink);
                runStart = col + 1;
            } else {
                OpenWall(maze, {maze.CellAt(row, col), Direction::Right}, sink);
            }
            if (!ticker.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace maze::carve
