#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "maze/carve_maze.h"

namespace maze {

// The ways a maze can be carved. Backtracker is the randomised depth-first
// search every other part of the program was first made for, and the default.
enum class Algorithm {
    Backtracker,
    Prim,
    Kruskal,
    Wilson,
    AldousBroder,
    HuntAndKill,
    GrowingTree,
    BinaryTree,
    Sidewinder,
    Eller,
    Division,
};

// Carves a perfect maze over `maze` (no cell entered yet) with `algorithm`,
// seeded with `seed`: the same seed and algorithm always give the same maze.
// Every algorithm reports each opened wall to `sink` in its own order
// (recursive division, which builds walls rather than opening them, reports
// the walls left open, cell by cell) and progress about once per million
// cells, which may cancel.
using CarveFunction = CarveResult (*)(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink,
                                      const CarveProgress& progress);

struct AlgorithmInfo {
    Algorithm algorithm;
    std::string_view name;  // as the command line takes it
    CarveFunction carve;
};

// Every algorithm, in the order menus and help list them.
std::span<const AlgorithmInfo> Algorithms();
const AlgorithmInfo& InfoOf(Algorithm algorithm);
std::optional<Algorithm> AlgorithmNamed(std::string_view name);
// "backtracker, prim, …": the names for a message.
std::string AlgorithmNames();

CarveResult CarveWith(Algorithm algorithm, CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink = {},
                      const CarveProgress& progress = {});

// Carves the maze of cols × rows cells with `algorithm` and keeps it as a value.
CarveOutcome CarveGrid(Algorithm algorithm, std::int32_t cols, std::int32_t rows, std::uint32_t seed,
                       const CarveProgress& progress = {});

} // namespace maze
