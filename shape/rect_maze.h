#pragma once

#include <optional>

#include "maze/carved_maze.h"
#include "maze/door.h"
#include "shape/graph_maze.h"
#include "shape/rect_graph.h"
#include "shape/shape_scene.h"

// The square grid's carved maze and doors as the shape layer takes them,
// so a maze carved by any of the grid's algorithms can be drawn over
// RectGraph (with thick walls, say).
namespace shape {

// The sides of `carved` open over `graph`, which must be its grid; none when
// memory for the graph maze cannot be had.
std::optional<GraphMaze> GraphMazeOf(const RectGraph& graph, const maze::CarvedMaze& carved);

// `door` as a side of its cell; it must pass CheckDoor for the graph's grid.
PlacedDoor PlacedDoorOf(const RectGraph& graph, const maze::Door& door);

} // namespace shape
