#pragma once

#include <cstdint>

#include "maze/solution_path.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

namespace shape {

// A shortest path between cells `from` and `to` over the open sides
// between cells: in a perfect maze the only one. Of paths equally short,
// the one a breadth-first search from `from` finds first when it tries
// each cell's sides in side order. Cells runs from `from` to `to`, each
// next to the one before. NoPath when the two lie in parts the maze does
// not join (a mask's separate islands); OutOfMemory, not an exception,
// when the search's byte a cell or the path cannot be had.
maze::Solution SolveGraphPath(const MazeGraph& graph, const GraphMaze& maze, std::int32_t from, std::int32_t to);

// The path from the entrance's cell to the exit's.
maze::Solution SolveGraph(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                          const PlacedDoor& exit);

} // namespace shape
