#pragma once

#include <cstdint>
#include <span>

#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/solution_path.h"

namespace maze {

// The figures puzzle makers tell a maze's difficulty by. Open walls are
// inner walls: doors are not counted, so the figures of the walls do not
// change with the doors.
struct MazeStats {
    SolveResult result = SolveResult::OutOfMemory;  // the rest holds only when Found
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    std::int64_t cells = 0;
    std::int64_t openings = 0;   // open inner walls
    std::int64_t deadEnds = 0;   // cells with exactly one open wall
    std::int64_t junctions = 0;  // cells with three or four
    Doors doors;
    // Cells on the solution, both ends counted; the solution runs between
    // the cells EntranceCell and ExitCell name, as the picture draws it.
    std::int64_t solutionLength = 0;
    std::int64_t solutionTurns = 0;  // steps along the solution in another direction than the step before
    // Cells on the solution, but its last, where one walking it has more than
    // one open wall to go on by, the one just come through not counted.
    std::int64_t decisions = 0;
    // The most steps one can walk away from the solution: the largest
    // breadth-first distance from the solution's cells of any cell.
    std::int64_t longestFalseBranch = 0;
};

// The figures of `maze` with `doors` (which must pass CheckDoor). Needs the
// solution's cells and a byte a cell while it runs (plus the cells of two
// distance levels); result OutOfMemory when those cannot be had.
MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors);

// The same with the solution already found: `solution` runs from
// EntranceCell to ExitCell, each cell next to the one before.
MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors, std::span<const std::int32_t> solution);

} // namespace maze
