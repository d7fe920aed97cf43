/*
 * Adapts the square grid's compact table to the generic level walk and passes its result through.
 */
#include "maze/breadth_first.h"

namespace maze {

bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                std::uint8_t* ways) {
    return WalkLevels(SquareGrid(maze), SquareSides(maze), sources, visit, ways);
}

} // namespace maze
