#pragma once

#include <cstdint>
#include <span>

#include "maze/breadth_first.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace shape {

// What the walk's table holds for a source; other cells reached hold 1 + the
// side of theirs that leads back one step towards the sources, unreached
// ones 0.
inline constexpr std::uint8_t kGraphWalkSource = 0xFF;

// Walks the open sides between cells (doors lead nowhere) outward from
// `sources` (distance 0, each listed once), one level of distance at a
// time, trying each cell's sides in side order, and shows `visit` each
// level as maze::WalkLevels does. Marks the cells it reaches in `ways` (a
// byte a cell, all 0) when given, else in a table of its own. Needs that
// table and the cells of two levels; false when that memory cannot be had,
// in which case the levels seen so far are all that was walked.
bool WalkGraphLevels(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> sources,
                     const maze::LevelVisitor& visit, std::uint8_t* ways = nullptr);

} // namespace shape
