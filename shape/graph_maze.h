#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shape/maze_graph.h"

namespace shape {

// A maze carved over a graph: for each cell, which of its sides are open,
// one bit a side. Opening a side between two cells opens it from both.
class GraphMaze {
public:
    // An uncarved maze over `graph` (every side closed); none when memory
    // for one byte a cell cannot be had.
    static std::optional<GraphMaze> Allocate(const MazeGraph& graph);

    std::int32_t cellCount() const { return static_cast<std::int32_t>(open_.size()); }
    bool IsOpen(std::int32_t cell, int side) const { return (open_[cell] >> side & 1u) != 0; }
    std::uint8_t OpenSides(std::int32_t cell) const { return open_[cell]; }
    // Opens side `side` of `cell` and, when it leads to a neighbour, the
    // neighbour's side back.
    void Open(const MazeGraph& graph, std::int32_t cell, int side);
    // The same when the caller knows the neighbour (`other`, kOutside for
    // an outer side) and its side back.
    void OpenBetween(std::int32_t cell, int side, std::int32_t other, int back) {
        open_[cell] |= static_cast<std::uint8_t>(1u << side);
        if (other != MazeGraph::kOutside) open_[other] |= static_cast<std::uint8_t>(1u << back);
    }
    // The number of open sides leading to neighbours (doors not counted).
    int Degree(const MazeGraph& graph, std::int32_t cell) const;

private:
    explicit GraphMaze(std::vector<std::uint8_t> open) : open_(std::move(open)) {}
    std::vector<std::uint8_t> open_;
};

// An opening as carving reports it: side `side` of `cell` was opened.
struct SideOpening {
    std::int32_t cell = 0;
    int side = 0;
};

} // namespace shape
