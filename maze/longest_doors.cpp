/*
 * Runs the grid-generic door search on a square maze and converts its result to doors.
 */
#include "maze/longest_doors.h"

namespace maze {

std::optional<Doors> LongestDoors(const CarvedMaze& maze) {
    const SquareGrid grid(maze);
    const std::optional<std::array<PlacedDoor, 2>> found = LongestDoorsFrom(grid, SquareSides(maze), 0);
    // Empty only when a walk fails; a one-cell maze still gets two doors.
    if (!found) return std::nullopt;
    return Doors{DoorOf(grid, (*found)[0]), DoorOf(grid, (*found)[1])};
}

} // namespace maze
