#include "maze/solution_path.h"

#include <algorithm>
#include <new>

#include "platform/os/big_block.h"

namespace maze {

namespace {

constexpr Direction kSides[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
constexpr std::uint8_t kSearchStart = 5;

// Breadth-first from `from`, level by level, until `to` is reached;
// `back[cell]` keeps the Direction leading one step nearer `from` (the
// first found, trying the sides Up, Down, Left, Right), kSearchStart at
// `from`, 0 where the search has not been.
bool Search(const CarvedMaze& maze, std::int32_t from, std::int32_t to, std::uint8_t* back) {
    std::vector<std::int32_t> level{from}, next;
    back[from] = kSearchStart;
    while (!level.empty() && back[to] == 0) {
        next.clear();
        for (const std::int32_t cell : level) {
            for (const Direction side : kSides) {
                if (!maze.IsOpen(cell, side)) continue;
                const std::int32_t neighbour = maze.Neighbour(cell, side);
                if (back[neighbour] != 0) continue;
                back[neighbour] = static_cast<std::uint8_t>(Opposite(side));
                next.push_back(neighbour);
            }
        }
        level.swap(next);
    }
    return back[to] != 0;
}

} // namespace

Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to) {
    Solution solution;
    platform::BigBlock table = platform::BigBlock::Allocate(static_cast<std::size_t>(maze.cellCount()));
    if (!table) return solution;
    auto* back = reinterpret_cast<std::uint8_t*>(table.data());
    try {
        if (!Search(maze, from, to, back)) {
            solution.result = SolveResult::NoPath;
            return solution;
        }
        std::vector<std::int32_t>& cells = solution.cells;
        for (std::int32_t cell = to;; cell = maze.Neighbour(cell, static_cast<Direction>(back[cell]))) {
            cells.push_back(cell);
            if (cell == from) break;
        }
        std::reverse(cells.begin(), cells.end());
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
