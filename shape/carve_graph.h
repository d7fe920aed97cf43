#pragma once

#include <cstdint>
#include <functional>

#include "maze/carve/algorithm.h"
#include "maze/carve_maze.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace shape {

// Told each side as it is opened, in the algorithm's order; may be empty.
using SideSink = std::function<void(const SideOpening&)>;

// Whether `algorithm` carves any graph. The row-based ones (binary tree,
// sidewinder, Eller's, recursive division) need a grid's rows and columns
// and stay with the square grid.
bool CarvesGraphs(maze::Algorithm algorithm);

// Carves `maze` (every side closed, made for `graph`) with `algorithm`,
// seeded with `seed`: the same seed, algorithm and graph always give the
// same maze. Each connected part of the graph becomes a perfect maze of its
// own (a spanning tree of the part), so a graph of P parts and N cells gets
// N − P openings, each reported to `sink` from the cell that opened it.
// Progress comes about once per million cells joined, and once in a long
// random walk that joins none; the first answer of false stops the carving
// with Cancelled, the maze left part carved.
//
// BadGrid for an algorithm that does not carve graphs, a graph without
// cells or a maze of another size; OutOfMemory when the algorithm's working
// tables cannot be had.
maze::CarveResult CarveGraph(maze::Algorithm algorithm, const MazeGraph& graph, GraphMaze& maze, std::uint32_t seed,
                             const SideSink& sink = {}, const maze::CarveProgress& progress = {});

} // namespace shape
