#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "bmpfile/bitmap_stream.h"
#include "mazedata/json_members.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace mazedata {

// A maze over a graph as a JSON document: first `members` (key and JSON
// value, in order: how it was made and its figures), then "shape", "cells"
// (the count), "neighbours" (for each cell its neighbours in the order of
// its sides, −1 for an outer side), "openings" (each open wall once as the
// pair of its cells, lower first; a door, opened in `maze`, as [cell, −1]), "centres" (each
// cell's centre in picture pixels, as drawn) and, with a solution,
// "solution" (its cells from the entrance). Written to `sink` a piece at a
// time; SinkFailed when the sink refuses one, OutOfMemory when a buffer
// cannot be had.
bmp::StreamResult StreamShapeJson(const JsonMembers& members, const shape::MazeGraph& graph, const shape::GraphMaze& maze,
                                  std::optional<std::span<const std::int32_t>> solution, const bmp::ByteSink& sink);

} // namespace mazedata
