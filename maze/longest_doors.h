#pragma once

#include <optional>

#include "maze/carved_maze.h"
#include "maze/door.h"

namespace maze {

// The doors whose path is the longest between any two border cells: from
// cell 0 the farthest border cell A, from A the farthest border cell B
// (ties to the lowest cell number), the entrance in A and the exit in B.
// In a perfect maze these two sweeps find a longest pair; in a maze with
// loops they find a long one, not always the longest. Each door is in its
// cell's outer wall, a corner cell taking the first of its outer sides in
// the order top, right, bottom, left; when A is B (a 1 × 1 grid) the exit
// takes the next one (top and right). Nothing when the search's memory (a
// byte a cell and two distance levels) cannot be had.
std::optional<Doors> LongestDoors(const CarvedMaze& maze);

} // namespace maze
