#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <span>
#include <vector>

#include "maze/breadth_first.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/grid.h"
#include "platform/os/big_block.h"

namespace maze {

enum class SolveResult {
    Found,
    OutOfMemory,  // the search's table or the path's cells could not be held
    NoPath,       // the two cells are not joined (only a maze cut in parts)
};

struct Solution {
    SolveResult result = SolveResult::OutOfMemory;
    std::vector<std::int32_t> cells;  // from the first end to the second, each next to the one before
};

// Runs a breadth-first walk from `from` to `to` and follows its marks back:
// walk(back, visit) walks from `from` alone, marking each cell reached in
// `back` (a byte for each of `cells` cells, all 0, kept here) with what
// step(cell, mark) turns into the cell one step nearer `from`, and showing
// `visit` its levels; false when it ran out of memory. The shortest path
// over any kind of cells, as SolvePath below finds it.
// The step is a template argument: it runs once a path cell, and a call
// through std::function there cost the square maze's solution 2 %.
using MarkingWalk = std::function<bool(std::uint8_t* back, const LevelVisitor& visit)>;
template <class StepBack>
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

// A shortest path between cells `from` and `to` over the open sides
// between cells of any kind of grid: in a perfect maze the only one. Of
// paths equally short, the one a breadth-first search from `from` finds
// first when it tries each cell's sides in side order (on the square grid
// Up, Down, Left, Right). Cells runs from `from` to `to`, each next to the
// one before. NoPath when the two lie in parts the maze does not join (a
// mask's separate islands); OutOfMemory, not an exception, when the
// search's byte a cell or the path cannot be had.
template <Grid G, OpenSides M>
Solution SolvePath(const G& grid, const M& sides, std::int32_t from, std::int32_t to) {
    return TracePath(
        grid.cellCount(), from, to,
        [&grid, &sides, from](std::uint8_t* back, const LevelVisitor& visit) {
            return WalkLevels(grid, sides, std::span(&from, 1), visit, back);
        },
        [&grid](std::int32_t cell, std::uint8_t mark) { return grid.Neighbour(cell, mark - 1); });
}

// The same over a square maze.
Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to);

// The ends a solution runs between: the entrance's cell, or the top-left
// cell without one, and the exit's cell, or the bottom-right cell without
// one. The doors must pass CheckDoor for the maze's grid.
std::int32_t EntranceCell(const CarvedMaze& maze, const Doors& doors);
std::int32_t ExitCell(const CarvedMaze& maze, const Doors& doors);

// The path from the entrance to the exit.
Solution Solve(const CarvedMaze& maze, const Doors& doors);

} // namespace maze
