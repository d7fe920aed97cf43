#pragma once

#include <cstdint>

#include "maze/braid.h"
#include "shape/carve_graph.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace shape {

// Adds loops to a maze over a graph by opening one more side at some of its
// dead ends (cells with exactly one side open to a neighbour, doors not
// counted), by the rules maze::Braid follows on the square grid:
// - draws from a MazeRandom of their own seeded with seed XOR
//   maze::kBraidSeedMix, so the carving's openings stay as they were;
// - the dead ends listed in cell order, the first round(share × count)
//   places shuffled in one by one (place i takes the entry at
//   i + RandomBelow(count − i)), each visited before the next draw;
// - a visited cell still a dead end opens a closed side to a neighbour:
//   towards a neighbouring dead end where there is one, else any; the
//   candidates in side order, one draw RandomBelow(n) when there are n ≥ 2;
// - a dead end with no closed side to a neighbour is skipped and counted
//   as walled.
// Each opening is told to `sink` from its dead end. A share of 1 leaves no
// dead end but those that have no other neighbour to open to.
maze::BraidResult BraidGraph(const MazeGraph& graph, GraphMaze& maze, double share, std::uint32_t seed,
                             const SideSink& sink = {});

} // namespace shape
