#pragma once

#include <cstdint>
#include <span>

#include "maze/solution_path.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

namespace shape {

// The figures of a maze over a graph, as maze::MazeStats gives them for the
// square grid. Open sides are sides between cells: doors are not counted.
struct GraphStats {
    // Found when every figure holds; NoPath when the doors lie in parts the
    // maze does not join, OutOfMemory when a table could not be had: then
    // only the counts of cells, parts and sides hold (parts only if not
    // OutOfMemory).
    maze::SolveResult result = maze::SolveResult::OutOfMemory;
    std::int64_t cells = 0;
    std::int64_t parts = 0;      // connected parts of the graph, each a maze of its own
    std::int64_t openings = 0;   // open sides between cells
    std::int64_t deadEnds = 0;   // cells with exactly one open side
    std::int64_t junctions = 0;  // cells with three or more
    // Cells on the solution, both ends counted.
    std::int64_t solutionLength = 0;
    // Cells on the solution, but its ends, that it does not go straight
    // through: it leaves a cell of S sides by another side than the one
    // opposite the side it came in by, side (entered + S / 2) mod S. On the
    // square grid and hexagons that is the side across; a triangle has none
    // across, so the solution turns in each of its cells.
    std::int64_t solutionTurns = 0;
    // Cells on the solution, but its last, where one walking it has more than
    // one open side to go on by, the one just come through not counted.
    std::int64_t decisions = 0;
    // The most steps one can walk away from the solution: the largest
    // breadth-first distance from the solution's cells of any cell of the
    // solution's part.
    std::int64_t longestFalseBranch = 0;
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
