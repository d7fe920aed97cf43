/*
 * Computes a square maze's figures by handing its grid and open sides to the generic
 * ComputeFigures, then adds the grid's size and the doors.
 */
#include "maze/maze_stats.h"

namespace maze {

namespace {

MazeStats WithGrid(const MazeFigures& figures, const CarvedMaze& maze, const Doors& doors) {
    MazeStats stats;
    // Assigns only the base part; the fields that MazeStats adds are filled in below.
    static_cast<MazeFigures&>(stats) = figures;
    stats.cols = maze.cols();
    stats.rows = maze.rows();
    stats.doors = doors;
    return stats;
}

} // namespace

MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors, std::span<const std::int32_t> solution) {
    return WithGrid(ComputeFigures(SquareGrid(maze), SquareSides(maze), solution), maze, doors);
}

MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors) {
    return WithGrid(
        ComputeFigures(SquareGrid(maze), SquareSides(maze), EntranceCell(maze, doors), ExitCell(maze, doors)), maze, doors);
}

} // namespace maze
