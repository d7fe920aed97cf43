#pragma once

#include <cstdint>
#include <span>

#include "maze/grid.h"
#include "platform/raster/color.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace shape {

using maze::PlacedDoor;

// Everything a picture of a maze over a graph is drawn from. Nothing is
// owned: graph, maze, doors and solution must outlive the scene.
struct ShapeScene {
    const MazeGraph* graph = nullptr;
    const GraphMaze* maze = nullptr;
    std::span<const PlacedDoor> doors;       // at most two: entrance, exit
    std::span<const std::int32_t> solution;  // path cells from entrance to exit; empty for none
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
    // Walls this many picture pixels thick (1: the thin lines of the
    // square grid's picture).
    std::int32_t wallWidth = 1;
};

} // namespace shape
