#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "maze/carved_maze.h"

namespace maze {

// Sees the cells first reached in `distance` steps, in the order reached.
using LevelVisitor = std::function<void(std::int32_t distance, std::span<const std::int32_t> cells)>;

// Walks the open walls outward from `sources` (distance 0, each listed
// once), one level of distance at a time, trying each cell's sides in the
// order Up, Down, Left, Right. Needs a byte a cell and the cells of two
// levels; false when that memory cannot be had, in which case the levels
// seen so far are all that was walked.
bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit);

} // namespace maze
