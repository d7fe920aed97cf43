#pragma once

#include <cstdint>
#include <span>

#include "maze/maze_stats.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

namespace shape {

// The figures of a maze over a graph and the parts the graph falls into.
// Found when every figure holds; NoPath when the solution's ends lie in
// parts the maze does not join, OutOfMemory when a table could not be had:
// then only the counts of cells, parts and sides hold (parts only if not
// OutOfMemory).
struct GraphStats : maze::MazeFigures {
    std::int64_t parts = 0;  // connected parts of the graph, each a maze of its own
};

// The figures of `maze` with the solution between the doors' cells. Needs
// eight bytes a cell while it counts the parts, then the solution's cells
// and a byte a cell (plus the cells of two distance levels).
GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                             const PlacedDoor& exit);

// The same with the solution already found: `solution` runs from the
// entrance's cell to the exit's, each cell next to the one before.
GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> solution);

} // namespace shape
