#pragma once

#include <cstdint>

#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/passages.h"

namespace shape {

// A maze over any shape's graph walked as passages, the sides in the
// graph's order. Nothing is copied: graph and maze must outlive this.
class GraphPassages : public Passages {
public:
    GraphPassages(const MazeGraph& graph, const GraphMaze& maze) : graph_(graph), maze_(maze) {}

    std::int32_t cellCount() const override { return graph_.cellCount(); }
    int SideCount(std::int32_t cell) const override { return graph_.SideCount(cell); }
    std::int32_t Through(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override { return graph_.Centre(cell); }
    Point SideMiddle(std::int32_t cell, int side) const override;
    // The cell whose centre is nearest `point`, found by stepping from
    // `near` to whichever neighbour's centre is nearer while one is; kNone
    // when the point lies farther from that centre than any corner of its
    // cell (off the outline or in a hole of it).
    std::int32_t CellAt(Point point, std::int32_t near) const override;

private:
    const MazeGraph& graph_;
    const GraphMaze& maze_;
};

} // namespace shape
