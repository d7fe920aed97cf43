#pragma once

#include <cstdint>
#include <vector>

#include "maze/carved_maze.h"
#include "maze/door.h"

namespace maze {

enum class SolveResult {
    Found,
    OutOfMemory,  // the path's cells could not be held
};

struct Solution {
    SolveResult result = SolveResult::OutOfMemory;
    std::vector<std::int32_t> cells;  // from the first end to the second, each next to the one before
};

// The one path between cells `from` and `to` of a carved maze (all cells
// entered). Every cell's entered-from code leads back to the start cell, so
// the path is the way back from `from` up to where it meets the way back
// from `to`, then down that second way. Iterative, and no table beyond the
// path itself.
Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to);

// The ends a solution runs between: the entrance's cell, or the top-left
// cell without one, and the exit's cell, or the bottom-right cell without
// one. The doors must pass CheckDoor for the maze's grid.
std::int32_t EntranceCell(const CarvedMaze& maze, const Doors& doors);
std::int32_t ExitCell(const CarvedMaze& maze, const Doors& doors);

// The path from the entrance to the exit.
Solution Solve(const CarvedMaze& maze, const Doors& doors);

} // namespace maze
