#include "shape/graph_stats.h"

#include "maze/breadth_first.h"
#include "shape/graph_parts.h"
#include "shape/graph_solution.h"

namespace shape {

namespace {

// The counts that need no solution; false when the parts could not be counted.
bool CountCells(const MazeGraph& graph, const GraphMaze& maze, GraphStats& stats) {
    stats.cells = graph.cellCount();
    std::int64_t openSides = 0;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const int open = maze.Degree(graph, cell);
        openSides += open;
        stats.deadEnds += open == 1 ? 1 : 0;
        stats.junctions += open >= 3 ? 1 : 0;
    }
    stats.openings = openSides / 2;
    const std::optional<GraphParts> parts = FindParts(graph);
    if (!parts) return false;
    stats.parts = parts->count();
    return true;
}

// The open side of `cell` that leads to `other`.
int SideTowards(const MazeGraph& graph, const GraphMaze& maze, std::int32_t cell, std::int32_t other) {
    const int sides = graph.SideCount(cell);
    for (int side = 0; side < sides; ++side)
        if (maze.IsOpen(cell, side) && graph.Neighbour(cell, side) == other) return side;
    return MazeGraph::kOutside;
}

void WalkSolution(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> solution,
                  GraphStats& stats) {
    stats.solutionLength = static_cast<std::int64_t>(solution.size());
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
        const std::int32_t cell = solution[i];
        const int cameThrough = i > 0 ? 1 : 0;
        if (maze.Degree(graph, cell) - cameThrough > 1) ++stats.decisions;
        if (i == 0) continue;
        const int sides = graph.SideCount(cell);
        const int entered = SideTowards(graph, maze, cell, solution[i - 1]);
        const int left = SideTowards(graph, maze, cell, solution[i + 1]);
        if (left != (entered + sides / 2) % sides) ++stats.solutionTurns;
    }
}

} // namespace

GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> solution) {
    GraphStats stats;
    if (!CountCells(graph, maze, stats)) return stats;
    WalkSolution(graph, maze, solution, stats);
    const bool walked =
        maze::WalkLevels(graph, maze, solution, [&stats](std::int32_t distance, std::span<const std::int32_t>) {
            stats.longestFalseBranch = distance;
            return true;
        });
    stats.result = walked ? maze::SolveResult::Found : maze::SolveResult::OutOfMemory;
    return stats;
}

GraphStats ComputeGraphStats(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                             const PlacedDoor& exit) {
    const maze::Solution solution = SolveGraph(graph, maze, entrance, exit);
    if (solution.result != maze::SolveResult::Found) {
        GraphStats counted;
        if (CountCells(graph, maze, counted)) counted.result = solution.result;
        return counted;
    }
    return ComputeGraphStats(graph, maze, solution.cells);
}

} // namespace shape
