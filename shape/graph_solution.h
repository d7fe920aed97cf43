#pragma once

#include "maze/solution_path.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

namespace shape {

// The path from the entrance's cell to the exit's, as maze::SolvePath
// finds it.
inline maze::Solution SolveGraph(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                                 const PlacedDoor& exit) {
    return maze::SolvePath(graph, maze, entrance.cell, exit.cell);
}

} // namespace shape
