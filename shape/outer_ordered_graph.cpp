/*
 * Lists a graph's outer sides once, then finds a side's place by binary search over sorted keys.
 */
#include "shape/outer_ordered_graph.h"

#include <algorithm>

#include "maze/grid.h"
#include "shape/shape_doors.h"

namespace shape {

namespace {

// Sides stay below kMaxSides, so keys never clash: cell 3, side 2 gives 26, and cell 4 starts at
// 32.
std::int64_t KeyOf(std::int32_t cell, int side) { return std::int64_t{cell} * MazeGraph::kMaxSides + side; }

} // namespace

OuterOrderedGraph::OuterOrderedGraph(const MazeGraph& graph) : graph_(graph), outer_(shape::OuterSides(graph)) {
    places_.reserve(outer_.size());
    for (std::size_t i = 0; i < outer_.size(); ++i)
        places_.emplace_back(KeyOf(outer_[i].cell, outer_[i].side), static_cast<std::int64_t>(i));
    std::sort(places_.begin(), places_.end());
}

std::int64_t OuterOrderedGraph::OuterIndexOf(std::int32_t cell, int side) const {
    const std::int64_t key = KeyOf(cell, side);
    // Places start at 0, so −1 sorts before the key's own entry.
    const auto found = std::lower_bound(places_.begin(), places_.end(), std::pair{key, std::int64_t{-1}});
    return found != places_.end() && found->first == key ? found->second : -1;
}

static_assert(maze::OrderedOuterSides<OuterOrderedGraph>);

} // namespace shape
