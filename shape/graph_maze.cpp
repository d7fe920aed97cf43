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
    open_[cell] |= static_cast<std::uint8_t>(1u << side);
    const std::int32_t other = graph.Neighbour(cell, side);
    if (other != MazeGraph::kOutside) open_[other] |= static_cast<std::uint8_t>(1u << graph.BackSide(cell, side));
}

int GraphMaze::Degree(const MazeGraph& graph, std::int32_t cell) const {
    int degree = 0;
    const int sides = graph.SideCount(cell);
    for (int side = 0; side < sides; ++side)
        if (IsOpen(cell, side) && graph.Neighbour(cell, side) != MazeGraph::kOutside) ++degree;
    return degree;
}

} // namespace shape
