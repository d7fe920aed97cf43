/*
 * Runs a chosen maze algorithm over a graph whose class is known only at run time. CarveGraph
 * looks the algorithm up in a constant table of function pointers and calls the entry found. That
 * entry finds the graph's class by casts, seeing through a mask to its base, and picks the carving
 * template built for that class. The innermost step allocates the table of cell states and hands
 * over to the algorithm, whose result comes back unchanged through every layer.
 */
#include "shape/carve_graph.h"

#include <new>
#include <type_traits>

#include "maze/carve/aldous_broder.h"
#include "maze/carve/backtracker.h"
#include "maze/carve/growing_tree.h"
#include "maze/carve/hunt_and_kill.h"
#include "maze/carve/kruskal.h"
#include "maze/carve/prim.h"
#include "maze/carve/wilson.h"
#include "shape/carve/graph_carving.h"
#include "shape/circle_graph.h"
#include "shape/hex_graph.h"
#include "shape/masked_graph.h"
#include "shape/rect_graph.h"
#include "shape/triangle_graph.h"

namespace shape {

namespace {

using CarveFunction = maze::CarveResult (*)(const MazeGraph& graph, GraphMaze& maze, std::uint32_t seed,
                                            const SideSink& sink, const maze::CarveProgress& progress);

// G is a graph class or a MaskedPlaces view, so cellCount() is the number of kept cells when a
// mask is in use.
template <class Carving, class G>
maze::CarveResult CarveOn(const G& graph, GraphMaze& maze, std::uint32_t seed, const SideSink& sink,
                          const maze::CarveProgress& progress) {
    maze::carve::WorkTable<std::uint8_t> states(graph.cellCount());
    // Tested before the carving is built, so a failure here leaves the maze untouched.
    if (!states) return maze::CarveResult::OutOfMemory;
    carve::GraphCarving<G> run(graph, maze, states, seed, sink, progress);
    return Carving::Carve(run);
}

// Calls `carve` with the graph as its own class, so that every step of a
// carving reaches its neighbours without a virtual call; a graph of another
// class goes as MazeGraph.
template <class Carve>
maze::CarveResult OnItsKind(const MazeGraph& graph, Carve&& carve) {
    // The pointer form of the cast gives null on a mismatch, which lets the tests fall through to
    // the next class.
    if (const auto* rect = dynamic_cast<const RectGraph*>(&graph)) return carve(*rect);
    if (const auto* hex = dynamic_cast<const HexGraph*>(&graph)) return carve(*hex);
    if (const auto* triangle = dynamic_cast<const TriangleGraph*>(&graph)) return carve(*triangle);
    if (const auto* circle = dynamic_cast<const CircleGraph*>(&graph)) return carve(*circle);
    return carve(graph);
}

// The kind of graph is found once a carving; a masked graph is carved
// through its base's kind.
template <class Carving>
maze::CarveResult CarveOnItsKind(const MazeGraph& graph, GraphMaze& maze, std::uint32_t seed, const SideSink& sink,
                                 const maze::CarveProgress& progress) {
    // Only one mask is taken off: a base that is itself masked goes through OnItsKind like any
    // other graph.
    if (const auto* masked = dynamic_cast<const MaskedGraph*>(&graph)) {
        return OnItsKind(masked->base(), [&](const auto& base) {
            // The view holds references to the mask and its base, and lives on this frame until
            // the carving returns.
            const carve::MaskedPlaces<std::remove_cvref_t<decltype(base)>> kept(*masked, base);
            return CarveOn<Carving>(kept, maze, seed, sink, progress);
        });
    }
    return OnItsKind(graph, [&](const auto& kind) { return CarveOn<Carving>(kind, maze, seed, sink, progress); });
}

struct GraphCarver {
    maze::Algorithm algorithm;
    CarveFunction carve;
};

// An algorithm without a row here makes CarvesGraphs false and CarveGraph return BadGrid.
constexpr GraphCarver kCarvers[] = {
    {maze::Algorithm::Backtracker, CarveOnItsKind<maze::carve::Backtracker>},
    {maze::Algorithm::Prim, CarveOnItsKind<maze::carve::Prim>},
    {maze::Algorithm::Kruskal, CarveOnItsKind<maze::carve::Kruskal>},
    {maze::Algorithm::Wilson, CarveOnItsKind<maze::carve::Wilson>},
    {maze::Algorithm::AldousBroder, CarveOnItsKind<maze::carve::AldousBroder>},
    {maze::Algorithm::HuntAndKill, CarveOnItsKind<maze::carve::HuntAndKill>},
    {maze::Algorithm::GrowingTree, CarveOnItsKind<maze::carve::GrowingTree>},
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
    // The carvings count on at least one cell: Kruskal, for example, computes slots - 1 unsigned,
    // which would wrap at zero slots.
    if (carver == nullptr || graph.cellCount() < 1 || maze.cellCount() != graph.cellCount())
        return maze::CarveResult::BadGrid;
    // WorkTable failures come back as results, but the std::vector tables, such as the bit words
    // of hunt-and-kill, throw instead; both end as OutOfMemory. Other exceptions pass to the
    // caller.
    try {
        return carver->carve(graph, maze, seed, sink, progress);
    } catch (const std::bad_alloc&) {
        return maze::CarveResult::OutOfMemory;
    }
}

} // namespace shape
