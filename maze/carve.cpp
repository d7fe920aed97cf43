#include "maze/carve_maze.h"

namespace maze {

CarveOutcome Carve(std::int32_t cols, std::int32_t rows, std::uint32_t seed, const CarveProgress& progress) {
    CarveOutcome outcome;
    if (cols < 1 || rows < 1 || std::int64_t{cols} * rows > INT32_MAX) return outcome;
    outcome.maze = CarvedMaze::Allocate(cols, rows);
    if (!outcome.maze) {
        outcome.result = CarveResult::OutOfMemory;
        return outcome;
    }
    const auto keepGoing = [&progress](std::int64_t entered, std::int64_t total) {
        return !progress || progress(entered, total);
    };
    outcome.result = CarveInto(*outcome.maze, seed, [](const WallOpening&) {}, keepGoing);
    if (outcome.result != CarveResult::Done) outcome.maze.reset();
    return outcome;
}

} // namespace maze
