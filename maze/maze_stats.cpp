#include "maze/maze_stats.h"

#include "maze/breadth_first.h"
#include "maze/open_sides.h"

namespace maze {

namespace {

void CountWalls(const CarvedMaze& maze, MazeStats& stats) {
    std::int64_t openSides = 0;
    for (std::int32_t cell = 0; cell < maze.cellCount(); ++cell) {
        const int open = OpenSideCountOf(maze, cell);
        openSides += open;
        stats.deadEnds += open == 1 ? 1 : 0;
        stats.junctions += open >= 3 ? 1 : 0;
    }
    stats.openings = openSides / 2;
}

// Consecutive cells differ by 1 across and by a row's width down.
std::int32_t StepBetween(std::int32_t from, std::int32_t to) { return to - from; }

void WalkSolution(const CarvedMaze& maze, std::span<const std::int32_t> solution, MazeStats& stats) {
    stats.solutionLength = static_cast<std::int64_t>(solution.size());
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
        const int cameThrough = i > 0 ? 1 : 0;
        if (OpenSideCountOf(maze, solution[i]) - cameThrough > 1) ++stats.decisions;
        if (i > 0 && StepBetween(solution[i - 1], solution[i]) != StepBetween(solution[i], solution[i + 1]))
            ++stats.solutionTurns;
    }
}

} // namespace

MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors, std::span<const std::int32_t> solution) {
    MazeStats stats;
    stats.cols = maze.cols();
    stats.rows = maze.rows();
    stats.cells = maze.cellCount();
    stats.doors = doors;
    CountWalls(maze, stats);
    WalkSolution(maze, solution, stats);
    const bool walked = WalkLevels(maze, solution, [&stats](std::int32_t distance, std::span<const std::int32_t>) {
        stats.longestFalseBranch = distance;
        return true;
    });
    stats.result = walked ? SolveResult::Found : SolveResult::OutOfMemory;
    return stats;
}

MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors) {
    const Solution solution = Solve(maze, doors);
    if (solution.result != SolveResult::Found) {
        MazeStats failed;
        failed.result = solution.result;
        return failed;
    }
    return ComputeStats(maze, doors, solution.cells);
}

} // namespace maze
