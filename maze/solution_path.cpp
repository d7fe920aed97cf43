#include "maze/solution_path.h"

#include <algorithm>
#include <new>

#include "maze/breadth_first.h"
#include "platform/os/big_block.h"

namespace maze {

Solution TracePath(std::int64_t cells, std::int32_t from, std::int32_t to, const MarkingWalk& walk,
                   const StepBack& step) {
    Solution solution;
    platform::BigBlock table = platform::BigBlock::Allocate(static_cast<std::size_t>(cells));
    if (!table) return solution;
    auto* back = reinterpret_cast<std::uint8_t*>(table.data());
    try {
        if (!walk(back, [back, to](std::int32_t, std::span<const std::int32_t>) { return back[to] == 0; }))
            return solution;
        if (back[to] == 0) {
            solution.result = SolveResult::NoPath;
            return solution;
        }
        std::vector<std::int32_t>& path = solution.cells;
        for (std::int32_t cell = to;; cell = step(cell, back[cell])) {
            path.push_back(cell);
            if (cell == from) break;
        }
        std::reverse(path.begin(), path.end());
    } catch (const std::bad_alloc&) {
        solution.cells = {};
        return solution;
    }
    solution.result = SolveResult::Found;
    return solution;
}

Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to) {
    return TracePath(
        maze.cellCount(), from, to,
        [&maze, from](std::uint8_t* back, const LevelVisitor& visit) {
            return WalkLevels(maze, std::span(&from, 1), visit, back);
        },
        [&maze](std::int32_t cell, std::uint8_t mark) { return maze.Neighbour(cell, static_cast<Direction>(mark)); });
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
