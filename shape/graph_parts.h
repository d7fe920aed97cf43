#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shape/maze_graph.h"

namespace shape {

// The connected parts of a graph: cells joined through their neighbours,
// whatever is carved. A mask's separate islands are parts; so is a cell
// with no neighbour at all.
struct GraphParts {
    // Each cell's part, parts numbered in the order of their first cells, so
    // part 0 holds cell 0.
    std::vector<std::int32_t> partOf;
    std::vector<std::int32_t> sizes;  // the cells of each part

    std::int32_t count() const { return static_cast<std::int32_t>(sizes.size()); }
};

// The parts of `graph`. Needs eight bytes a cell while it runs and four
// afterwards; none when that memory cannot be had.
std::optional<GraphParts> FindParts(const MazeGraph& graph);

} // namespace shape
