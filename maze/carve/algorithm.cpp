/*
 * Keeps one table tying each algorithm to its name and carving function, and answers lookups by
 * value or name from it. CarveGrid checks the size, allocates the maze and goes through CarveWith
 * and InfoOf to the table's function. Carvings written for any grid enter the table through
 * OnSquare, which wraps the maze for them; the row-based ones stand in it directly.
 */
#include "maze/carve/algorithm.h"

#include <algorithm>
#include <iterator>

#include "maze/carve/aldous_broder.h"
#include "maze/carve/algorithms.h"
#include "maze/carve/backtracker.h"
#include "maze/carve/growing_tree.h"
#include "maze/carve/hunt_and_kill.h"
#include "maze/carve/kruskal.h"
#include "maze/carve/prim.h"
#include "maze/carve/square_carving.h"
#include "maze/carve/wilson.h"

namespace maze {

namespace {

struct NoSink {
    void operator()(const WallOpening&) const {}
};

// A carving of any grid run on the square grid. Without a listener it runs
// with an empty sink the compiler removes.
template <class Carving>
CarveResult OnSquare(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    // Tested once here, not at each opening; calling an empty std::function would throw.
    if (!sink) {
        carve::SquareCarving<NoSink> run(maze, seed, NoSink{}, progress);
        return Carving::Carve(run);
    }
    carve::SquareCarving<const OpeningSink&> run(maze, seed, sink, progress);
    return Carving::Carve(run);
}

// The order is what Algorithms() and AlgorithmNames() show, and the first row is also InfoOf's
// fallback.
constexpr AlgorithmInfo kAlgorithms[] = {
    {Algorithm::Backtracker, "backtracker", OnSquare<carve::Backtracker>},
    {Algorithm::Prim, "prim", OnSquare<carve::Prim>},
    {Algorithm::Kruskal, "kruskal", OnSquare<carve::Kruskal>},
    {Algorithm::Wilson, "wilson", OnSquare<carve::Wilson>},
    {Algorithm::AldousBroder, "aldous-broder", OnSquare<carve::AldousBroder>},
    {Algorithm::HuntAndKill, "hunt-and-kill", OnSquare<carve::HuntAndKill>},
    {Algorithm::GrowingTree, "growing-tree", OnSquare<carve::GrowingTree>},
    {Algorithm::BinaryTree, "binary-tree", carve::BinaryTree},
    {Algorithm::Sidewinder, "sidewinder", carve::Sidewinder},
    {Algorithm::Eller, "eller", carve::Eller},
    {Algorithm::Division, "division", carve::Division},
};

} // namespace

std::span<const AlgorithmInfo> Algorithms() { return kAlgorithms; }

const AlgorithmInfo& InfoOf(Algorithm algorithm) {
    const auto found = std::find_if(std::begin(kAlgorithms), std::end(kAlgorithms),
                                    [algorithm](const AlgorithmInfo& info) { return info.algorithm == algorithm; });
    // A value without a row gets the backtracker's, so the reference is always valid.
    return found != std::end(kAlgorithms) ? *found : kAlgorithms[0];
}

// The match is exact and case-sensitive: "prim" is found, "Prim" gives nullopt.
std::optional<Algorithm> AlgorithmNamed(std::string_view name) {
    for (const AlgorithmInfo& info : kAlgorithms)
        if (info.name == name) return info.algorithm;
    return std::nullopt;
}

std::string AlgorithmNames() {
    std::string names;
    for (const AlgorithmInfo& info : kAlgorithms) {
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    return names;
}

CarveResult CarveWith(Algorithm algorithm, CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink,
                      const CarveProgress& progress) {
    return InfoOf(algorithm).carve(maze, seed, sink, progress);
}

CarveOutcome CarveGrid(Algorithm algorithm, std::int32_t cols, std::int32_t rows, std::uint32_t seed,
                       const CarveProgress& progress) {
    CarveOutcome outcome;
    // Widened before multiplying, since the product may overflow 32 bits: 46340 × 46340 passes,
    // 46341 × 46341 is refused. The outcome returned still holds its default, BadGrid.
    if (cols < 1 || rows < 1 || std::int64_t{cols} * rows > INT32_MAX) return outcome;
    outcome.maze = CarvedMaze::Allocate(cols, rows);
    if (!outcome.maze) {
        outcome.result = CarveResult::OutOfMemory;
        return outcome;
    }
    outcome.result = CarveWith(algorithm, *outcome.maze, seed, {}, progress);
    // A cancelled carving leaves a partly carved table; dropping it means a maze is present only
    // with Done.
    if (outcome.result != CarveResult::Done) outcome.maze.reset();
    return outcome;
}

} // namespace maze
