#pragma once

// The carvings that need the square grid's rows, one function each in a
// file of its own; they are reached through the table in algorithm.cpp,
// beside the carvings of any grid (backtracker.h, prim.h, …).

#include "maze/carve/algorithm.h"

namespace maze::carve {

CarveResult BinaryTree(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Sidewinder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Eller(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Division(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);

} // namespace maze::carve
