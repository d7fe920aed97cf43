/*
 * Joins the figures of a maze with the number of connected parts of its graph; both public
 * overloads differ only in how the solution is given and end in the same helper.
 */
#include "shape/graph_stats.h"

#include "maze/grid_parts.h"

namespace shape {

namespace {

// The figures with the parts counted; OutOfMemory when they could not be.
GraphStats WithParts(const MazeGraph& graph, const maze::MazeFigures& figures) {
    GraphStats stats;
    // Assigning through the base replaces the inherited figures only and leaves parts at 0.
    static_cast<maze::MazeFigures&>(stats) = figures;
    const std::optional<maze::GridParts> parts = maze::FindParts(graph);
    // A failed count overrides even a Found or NoPath result.
    if (parts) stats.parts = parts->count();
    else stats.result = maze::SolveResult::OutOfMemory;
    return stats;
}

} // namespace

GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> solution) {
    return WithParts(graph, maze::ComputeFigures(graph, maze, solution));
}

GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                             const PlacedDoor& exit) {
    return WithParts(graph, maze::ComputeFigures(graph, maze, entrance.cell, exit.cell));
}

} // namespace shape
