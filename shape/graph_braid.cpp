/*
 * Runs maze::BraidCells over a graph by wrapping the graph, its maze and the sink in one adapter.
 * What the adapter opens goes straight into the maze, so a later dead-end test already counts it.
 */
#include "shape/graph_braid.h"

#include "maze/braid_rules.h"

namespace shape {

namespace {

// A graph's cells for maze::BraidCells, sides tried in side order.
class GraphCells {
public:
    GraphCells(const MazeGraph& graph, GraphMaze& maze, const SideSink& sink)
        : graph_(graph), maze_(maze), sink_(sink) {}

    std::int64_t cellCount() const { return graph_.cellCount(); }
    // Doors don't count, so a cell with one passage and a door is still a dead end.
    bool IsDeadEnd(std::int32_t cell) const { return maze_.Degree(graph_, cell) == 1; }
    template <class Visit>
    void ForEachClosedSide(std::int32_t cell, Visit&& visit) const {
        const int sides = graph_.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            const std::int32_t neighbour = graph_.Neighbour(cell, side);
            // Outer sides are left out because opening one would make a door, not a loop.
            if (neighbour != MazeGraph::kOutside && !maze_.IsOpen(cell, side)) visit(side, neighbour);
        }
    }
    void Open(std::int32_t cell, int side) {
        maze_.Open(graph_, cell, side);
        // Told after the maze has changed, so a sink that reads the maze finds the side open from
        // both cells.
        if (sink_) sink_(SideOpening{cell, side});
    }

private:
    const MazeGraph& graph_;
    GraphMaze& maze_;
    const SideSink& sink_;
};

static_assert(MazeGraph::kMaxSides == 8, "BraidCells lists at most eight sides a cell");

} // namespace

maze::BraidResult BraidGraph(const MazeGraph& graph, GraphMaze& maze, double share, std::uint32_t seed,
                             const SideSink& sink) {
    GraphCells cells(graph, maze, sink);
    return maze::BraidCells(cells, share, seed);
}

} // namespace shape
