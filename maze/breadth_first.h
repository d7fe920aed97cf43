#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "maze/carved_maze.h"

namespace maze {

// Sees the cells first reached in `distance` steps, in the order reached;
// returns false to end the walk there.
using LevelVisitor = std::function<bool(std::int32_t distance, std::span<const std::int32_t> cells)>;

// What the walk's table holds for a source; other cells reached hold the
// Direction that leads back one step towards the sources, unreached ones 0.
inline constexpr std::uint8_t kWalkSource = 5;

// Walks the open walls outward from `sources` (distance 0, each listed
// once), one level of distance at a time, trying each cell's sides in the
// order Up, Down, Left, Right. Marks the cells it reaches in `ways` (a byte
// a cell, all 0) when given, else in a table of its own. Needs that table and
// the cells of two levels; false when that memory cannot be had, in which
// case the levels seen so far are all that was walked.
bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                std::uint8_t* ways = nullptr);

} // namespace maze
