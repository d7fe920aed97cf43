#include "maze/solution_path.h"

#include <algorithm>
#include <new>

namespace maze {

namespace {

// The neighbour the cell was entered from, one step nearer the start.
std::int32_t Back(const CarvedMaze& maze, std::int32_t cell) {
    const auto entered = static_cast<Direction>(maze.EnteredBy(cell));
    return maze.Neighbour(cell, Opposite(entered));
}

// Steps from `cell` back to the start cell.
std::int64_t DepthOf(const CarvedMaze& maze, std::int32_t cell) {
    std::int64_t depth = 0;
    for (; maze.EnteredBy(cell) != CarvedMaze::kStart; cell = Back(maze, cell)) ++depth;
    return depth;
}

// The cell where the ways back from `a` and `b` meet.
std::int32_t MeetingCell(const CarvedMaze& maze, std::int32_t a, std::int32_t b) {
    std::int64_t depthA = DepthOf(maze, a), depthB = DepthOf(maze, b);
    for (; depthA > depthB; --depthA) a = Back(maze, a);
    for (; depthB > depthA; --depthB) b = Back(maze, b);
    while (a != b) {
        a = Back(maze, a);
        b = Back(maze, b);
    }
    return a;
}

} // namespace

Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to) {
    Solution solution;
    const std::int32_t meeting = MeetingCell(maze, from, to);
    try {
        std::vector<std::int32_t>& cells = solution.cells;
        for (std::int32_t cell = from; cell != meeting; cell = Back(maze, cell)) cells.push_back(cell);
        const std::size_t upward = cells.size();
        for (std::int32_t cell = to; cell != meeting; cell = Back(maze, cell)) cells.push_back(cell);
        cells.push_back(meeting);
        // The way back from `to` was gathered from its far end: turn it round
        // behind the meeting cell.
        std::reverse(cells.begin() + static_cast<std::ptrdiff_t>(upward), cells.end());
    } catch (const std::bad_alloc&) {
        solution.cells = {};
        return solution;
    }
    solution.result = SolveResult::Found;
    return solution;
}

std::int32_t EntranceCell(const CarvedMaze& maze, const Doors& doors) {
    return doors.entrance ? DoorCell(*doors.entrance, maze.cols(), maze.rows()) : 0;
}

std::int32_t ExitCell(const CarvedMaze& maze, const Doors& doors) {
    return doors.exit ? DoorCell(*doors.exit, maze.cols(), maze.rows())
                      : static_cast<std::int32_t>(maze.cellCount() - 1);
}

Solution Solve(const CarvedMaze& maze, const Doors& doors) {
    return SolvePath(maze, EntranceCell(maze, doors), ExitCell(maze, doors));
}

} // namespace maze
