#include "shape/carve_graph.h"

#include <new>

#include "shape/carve/graph_carving.h"

namespace shape {

namespace {

struct GraphCarver {
    maze::Algorithm algorithm;
    maze::CarveResult (*carve)(carve::GraphCarving& run);
};

constexpr GraphCarver kCarvers[] = {
    {maze::Algorithm::Backtracker, carve::Backtracker},
    {maze::Algorithm::Prim, carve::Prim},
    {maze::Algorithm::Kruskal, carve::Kruskal},
    {maze::Algorithm::Wilson, carve::Wilson},
    {maze::Algorithm::AldousBroder, carve::AldousBroder},
    {maze::Algorithm::HuntAndKill, carve::HuntAndKill},
    {maze::Algorithm::GrowingTree, carve::GrowingTree},
};

const GraphCarver* CarverOf(maze::Algorithm algorithm) {
    for (const GraphCarver& carver : kCarvers)
        if (carver.algorithm == algorithm) return &carver;
    return nullptr;
}

} // namespace

bool CarvesGraphs(maze::Algorithm algorithm) { return CarverOf(algorithm) != nullptr; }

maze::CarveResult CarveGraph(maze::Algorithm algorithm, const MazeGraph& graph, GraphMaze& maze, std::uint32_t seed,
                             const SideSink& sink, const maze::CarveProgress& progress) {
    const GraphCarver* carver = CarverOf(algorithm);
    if (carver == nullptr || graph.cellCount() < 1 || maze.cellCount() != graph.cellCount())
        return maze::CarveResult::BadGrid;
    try {
        carve::GraphCarving run(graph, maze, seed, sink, progress);
        return carver->carve(run);
    } catch (const std::bad_alloc&) {
        return maze::CarveResult::OutOfMemory;
    }
}

} // namespace shape
