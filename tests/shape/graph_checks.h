#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "shape/maze_graph.h"

namespace shape::testing {

inline double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// What every graph must hold to: neighbours are mutual through BackSide,
// and a side two cells share is drawn as the same line from either.
inline void ExpectConsistentGraph(const MazeGraph& graph) {
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const int sides = graph.SideCount(cell);
        ASSERT_GE(sides, 1);
        ASSERT_LE(sides, MazeGraph::kMaxSides);
        for (int side = 0; side < sides; ++side) {
            const std::int32_t other = graph.Neighbour(cell, side);
            if (other == MazeGraph::kOutside) continue;
            ASSERT_GE(other, 0);
            ASSERT_LT(other, graph.cellCount());
            ASSERT_NE(other, cell);
            const int back = graph.BackSide(cell, side);
            ASSERT_EQ(graph.Neighbour(other, back), cell) << "cell " << cell << " side " << side;
            const SideDrawing mine = graph.Side(cell, side);
            const SideDrawing theirs = graph.Side(other, back);
            const bool same = Distance(mine.from, theirs.from) < 1e-6 && Distance(mine.to, theirs.to) < 1e-6;
            const bool swapped = Distance(mine.from, theirs.to) < 1e-6 && Distance(mine.to, theirs.from) < 1e-6;
            EXPECT_TRUE(same || swapped) << "cell " << cell << " side " << side;
        }
    }
}

} // namespace shape::testing
