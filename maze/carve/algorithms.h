#pragma once

// One carving function an algorithm, each in a file of its own; they are
// reached through the table in algorithm.cpp.

#include "maze/carve/algorithm.h"

namespace maze::carve {

CarveResult Backtracker(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Prim(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Kruskal(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Wilson(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult AldousBroder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult HuntAndKill(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult GrowingTree(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult BinaryTree(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Sidewinder(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Eller(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);
CarveResult Division(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress);

} // namespace maze::carve
