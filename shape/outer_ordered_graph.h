#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "shape/graph_maze.h"
#include "shape/maze_graph.h"

namespace shape {

// A graph seen as a kind of grid whose outer sides have their order
// (OuterSides: clockwise from the top-left corner), so that code written
// once for every grid can name and choose doors on it. The graph must
// outlive this.
class OuterOrderedGraph {
public:
    // Lists the outer sides; throws std::bad_alloc when they cannot be held.
    explicit OuterOrderedGraph(const MazeGraph& graph);

    const MazeGraph& graph() const { return graph_; }
    std::int64_t cellCount() const { return graph_.cellCount(); }
    int SideCount(std::int32_t cell) const { return graph_.SideCount(cell); }
    std::int32_t Neighbour(std::int32_t cell, int side) const { return graph_.Neighbour(cell, side); }
    int BackSide(std::int32_t cell, int side) const { return graph_.BackSide(cell, side); }
    // The place of an outer side in the order; −1 for a side with a neighbour.
    std::int64_t OuterIndexOf(std::int32_t cell, int side) const;
    std::span<const SideOpening> OuterSides() const { return outer_; }

private:
    const MazeGraph& graph_;
    std::vector<SideOpening> outer_;
    // Each outer side's (cell, side) key with its place, sorted by key.
    std::vector<std::pair<std::int64_t, std::int64_t>> places_;
};

} // namespace shape
