#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "shape/triangle_graph.h"
#include "tests/shape/geometry_checks.h"

namespace shape {
namespace {

const maze::MazeParameters kGrids[] = {
    {300, 200, 9, 6}, {200, 300, 9, 6}, {100, 100, 1, 1}, {120, 40, 8, 1},
    {40, 160, 1, 8},  {90, 90, 4, 5},   {20, 15, 9, 11},
};

TEST(TriangleGraph, IsASoundShapeOfEquilateralTrianglesOverGridsOfEveryKind) {
    shape::testing::ExpectSoundRegularShapes<TriangleGraph>(kGrids);
}

// Cell (r, c) points up when r + c is even: its flat side lies below its
// centre, and it is the bottom it shares with the cell below.
TEST(TriangleGraph, PointsUpAndDownInTurnFromAnUpwardFirstCell) {
    const TriangleGraph graph({300, 200, 9, 6});
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t row = cell / 9;
        const std::int32_t col = cell % 9;
        const bool up = (row + col) % 2 == 0;
        EXPECT_EQ(graph.PointsUp(cell), up) << "cell " << cell;
        const SideDrawing flat = graph.Side(cell, TriangleGraph::kFlat);
        EXPECT_EQ(flat.from.y, flat.to.y);
        EXPECT_EQ(flat.from.y > graph.Centre(cell).y, up) << "cell " << cell;
        const std::int32_t across = graph.Neighbour(cell, TriangleGraph::kFlat);
        const std::int32_t expected = up ? (row < 5 ? cell + 9 : MazeGraph::kOutside) : (row > 0 ? cell - 9 : MazeGraph::kOutside);
        EXPECT_EQ(across, expected) << "cell " << cell;
    }
}

TEST(TriangleGraph, HasAtMostThreeNeighboursLeftRightAndAcross) {
    const TriangleGraph graph({300, 200, 9, 6});
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t col = cell % 9;
        EXPECT_EQ(graph.Neighbour(cell, TriangleGraph::kLeft), col > 0 ? cell - 1 : MazeGraph::kOutside);
        EXPECT_EQ(graph.Neighbour(cell, TriangleGraph::kRight), col < 8 ? cell + 1 : MazeGraph::kOutside);
        // The left side lies left of the centre, the right one right of it.
        const SideDrawing left = graph.Side(cell, TriangleGraph::kLeft);
        const SideDrawing right = graph.Side(cell, TriangleGraph::kRight);
        EXPECT_LT((left.from.x + left.to.x) / 2, graph.Centre(cell).x);
        EXPECT_GT((right.from.x + right.to.x) / 2, graph.Centre(cell).x);
    }
    // An inner cell pointing up, and one pointing down, have all three.
    for (const std::int32_t cell : {2 * 9 + 4, 2 * 9 + 3})
        for (int side = 0; side < 3; ++side) EXPECT_NE(graph.Neighbour(cell, side), MazeGraph::kOutside);
}

// Triangles of no height still make a graph that draws and visits sanely.
TEST(TriangleGraph, CollapsesToAPointWithoutHeight) {
    shape::testing::ExpectCollapsedOnto(TriangleGraph({60, 0, 5, 2}), {45, 15});
}

} // namespace
} // namespace shape
