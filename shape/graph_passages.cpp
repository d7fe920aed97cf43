/*
 * Answers where an open side leads, where a side's middle lies and which cell holds a point. The
 * point search goes from cell to cell towards the nearest centre, through closed sides too, then
 * checks that the point is within the last cell's reach.
 */
#include "shape/graph_passages.h"

#include <algorithm>

#include "shape/shape_doors.h"

namespace shape {
namespace {

// Squared distances order as the distances do, so no root is needed, provided both sides of a
// comparison are squared.
double Distance2(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

} // namespace

std::int32_t GraphPassages::Through(std::int32_t cell, int side) const {
    if (!maze_.IsOpen(cell, side)) return kNone;
    return graph_.Neighbour(cell, side);
}

Point GraphPassages::SideMiddle(std::int32_t cell, int side) const { return shape::SideMiddle(graph_.Side(cell, side)); }

std::int32_t GraphPassages::CellAt(Point point, std::int32_t near) const {
    if (near < 0 || near >= graph_.cellCount()) near = 0;
    std::int32_t cell = near;
    double best = Distance2(graph_.Centre(cell), point);
    // Each step comes strictly nearer, so the walk ends; the count bounds it
    // all the same against a geometry that rounds unevenly.
    for (std::int32_t steps = 0; steps < graph_.cellCount(); ++steps) {
        std::int32_t nearer = kNone;
        for (int side = 0; side < graph_.SideCount(cell); ++side) {
            const std::int32_t next = graph_.Neighbour(cell, side);
            if (next == MazeGraph::kOutside) continue;
            const double distance = Distance2(graph_.Centre(next), point);
            // `best` tightens as sides are tried, so the step goes to the nearest neighbour; a tie
            // stays put.
            if (distance < best) {
                best = distance;
                nearer = next;
            }
        }
        if (nearer == kNone) break;
        cell = nearer;
    }
    double reach = 0;
    for (int side = 0; side < graph_.SideCount(cell); ++side) {
        const SideDrawing drawing = graph_.Side(cell, side);
        reach = std::max({reach, Distance2(graph_.Centre(cell), drawing.from), Distance2(graph_.Centre(cell), drawing.to)});
    }
    // Reach is a circle through the farthest side end, so points slightly past an outer side still
    // count. In a unit square it is 0.5 squared, and a point 0.6 straight out gives 0.36.
    return best <= reach ? cell : kNone;
}

} // namespace shape
