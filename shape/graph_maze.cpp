/*
 * Keeps a carved maze as one byte of side bits a cell, asking the graph which neighbour's bit must
 * change with a cell's own.
 */
#include "shape/graph_maze.h"

#include <new>

namespace shape {

std::optional<GraphMaze> GraphMaze::Allocate(const MazeGraph& graph) {
    try {
        return GraphMaze(std::vector<std::uint8_t>(static_cast<std::size_t>(graph.cellCount()), 0));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void GraphMaze::Open(const MazeGraph& graph, std::int32_t cell, int side) {
    const std::int32_t other = graph.Neighbour(cell, side);
    // An outer side has no side back; the 0 passed then goes unused, as OpenBetween touches no
    // second cell.
    OpenBetween(cell, side, other, other != MazeGraph::kOutside ? graph.BackSide(cell, side) : 0);
}

int GraphMaze::Degree(const MazeGraph& graph, std::int32_t cell) const {
    int degree = 0;
    const int sides = graph.SideCount(cell);
    for (int side = 0; side < sides; ++side)
        if (IsOpen(cell, side) && graph.Neighbour(cell, side) != MazeGraph::kOutside) ++degree;
    return degree;
}

} // namespace shape
