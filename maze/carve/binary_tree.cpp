// Binary tree: every cell but the top-right one opens its Up or its Right
// wall, so every cell has a way up and right to the top-right corner and
// the top row and the right column are straight corridors.
//
// Draws: cells in order from cell 0; a cell with both walls inside the grid
// takes one RandomHalf (heads Up, tails Right); a cell of the top row opens
// Right and one of the right column Up without a draw.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"

namespace maze::carve {

CarveResult BinaryTree(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    MazeRandom random;
    random.Seed(seed);
    CarveTicker ticker(maze, progress);
    const std::int32_t cols = maze.cols(), rows = maze.rows();
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t col = 0; col < cols; ++col) {
            const bool canGoUp = row > 0, canGoRight = col < cols - 1;
            if (!canGoUp && !canGoRight) continue;
            const bool up = canGoUp && (!canGoRight || RandomHalf(random));
            OpenWall(maze, {maze.CellAt(row, col), up ? Direction::Up : Direction::Right}, sink);
            if (!ticker.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace maze::carve
