/*
 * Binds the square maze's grid and open sides to the general path search, and picks the two cells
 * a solution joins.
 */
#include "maze/solution_path.h"

namespace maze {

Solution SolvePath(const CarvedMaze& maze, std::int32_t from, std::int32_t to) {
    return SolvePath(SquareGrid(maze), SquareSides(maze), from, to);
}

std::int32_t EntranceCell(const CarvedMaze& maze, const Doors& doors) {
    return doors.entrance ? DoorCell(*doors.entrance, maze.cols(), maze.rows()) : 0;
}

std::int32_t ExitCell(const CarvedMaze& maze, const Doors& doors) {
    // Cells are numbered from 0, so without an exit the last one is the count less one.
    return doors.exit ? DoorCell(*doors.exit, maze.cols(), maze.rows())
                      : static_cast<std::int32_t>(maze.cellCount() - 1);
}

Solution Solve(const CarvedMaze& maze, const Doors& doors) {
    return SolvePath(maze, EntranceCell(maze, doors), ExitCell(maze, doors));
}

} // namespace maze
