#pragma once

// Plain breadth-first walks the tests hold the shape layer's answers to,
// written without its tables, and a square maze copied onto RectGraph.

#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "maze/carved_maze.h"
#include "shape/graph_maze.h"
#include "shape/rect_graph.h"

namespace shape::testing {

// Each cell's distance from `from` over the open sides between cells of
// `maze`, or without a maze over every side with a neighbour; −1 where it
// is not reached.
inline std::vector<std::int64_t> Distances(const MazeGraph& graph, const GraphMaze* maze, std::int32_t from) {
    std::vector<std::int64_t> distance(static_cast<std::size_t>(graph.cellCount()), -1);
    std::queue<std::int32_t> queue;
    distance[from] = 0;
    queue.push(from);
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop();
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const std::int32_t other = graph.Neighbour(cell, side);
            if (other == MazeGraph::kOutside || (maze != nullptr && !maze->IsOpen(cell, side))) continue;
            if (distance[other] >= 0) continue;
            distance[other] = distance[cell] + 1;
            queue.push(other);
        }
    }
    return distance;
}

// The graph's parts as lists of cells, each from its lowest cell.
inline std::vector<std::vector<std::int32_t>> PartsOf(const MazeGraph& graph) {
    std::vector<std::vector<std::int32_t>> parts;
    std::vector<bool> seen(static_cast<std::size_t>(graph.cellCount()), false);
    for (std::int32_t first = 0; first < graph.cellCount(); ++first) {
        if (seen[first]) continue;
        const std::vector<std::int64_t> distance = Distances(graph, nullptr, first);
        parts.emplace_back();
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
            if (distance[cell] < 0) continue;
            seen[cell] = true;
            parts.back().push_back(cell);
        }
    }
    return parts;
}

inline std::vector<std::uint8_t> OpenBits(const GraphMaze& maze) {
    std::vector<std::uint8_t> bits;
    for (std::int32_t cell = 0; cell < maze.cellCount(); ++cell) bits.push_back(maze.OpenSides(cell));
    return bits;
}

// The square maze's open walls as a maze over the RectGraph of its grid.
inline GraphMaze CopyOntoGraph(const RectGraph& graph, const maze::CarvedMaze& carved) {
    constexpr maze::Direction kAlong[] = {maze::Direction::Up, maze::Direction::Right, maze::Direction::Down,
                                          maze::Direction::Left};
    std::optional<GraphMaze> copy = GraphMaze::Allocate(graph);
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
        for (int side = 0; side < 4; ++side)
            if (carved.Neighbour(cell, kAlong[side]) >= 0 && carved.IsOpen(cell, kAlong[side]))
                copy->Open(graph, cell, side);
    return std::move(*copy);
}

} // namespace shape::testing
