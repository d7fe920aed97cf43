#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "shape/hex_graph.h"
#include "tests/shape/geometry_checks.h"

namespace shape {
namespace {

using shape::testing::Distance;

// Wide and tall pictures, single rows and columns, and cells smaller than
// a pixel.
const maze::MazeParameters kGrids[] = {
    {300, 200, 8, 6}, {200, 300, 8, 6}, {100, 100, 1, 1}, {120, 40, 7, 1},
    {40, 160, 1, 7},  {90, 90, 5, 4},   {20, 15, 9, 11},
};

TEST(HexGraph, IsASoundShapeOfRegularHexagonsOverGridsOfEveryKind) {
    shape::testing::ExpectSoundRegularShapes<HexGraph>(kGrids);
}

// Rows are numbered top down and cells left to right; each row's centres
// lie on one line, the odd rows half a cell further right.
TEST(HexGraph, LaysRowsOutInReadingOrderWithOddRowsShiftedRight) {
    const HexGraph graph({300, 200, 8, 6});
    const double width = std::sqrt(3.0) * graph.sideLength();
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t row = cell / 8;
        const std::int32_t col = cell % 8;
        const Point centre = graph.Centre(cell);
        const Point first = graph.Centre(0);
        EXPECT_NEAR(centre.x - first.x, width * (col + (row % 2 == 1 ? 0.5 : 0)), 1e-9) << "cell " << cell;
        EXPECT_NEAR(centre.y - first.y, 1.5 * graph.sideLength() * row, 1e-9) << "cell " << cell;
    }
    // Pointing up: the first side rises from the top point to the right.
    const SideDrawing upRight = graph.Side(0, HexGraph::kUpRight);
    EXPECT_NEAR(upRight.from.x, graph.Centre(0).x, 1e-9);
    EXPECT_LT(upRight.from.y, upRight.to.y);
    EXPECT_GT(upRight.to.x, upRight.from.x);
}

TEST(HexGraph, InnerCellsHaveSixNeighboursInClockwiseOrder) {
    const HexGraph graph({300, 200, 8, 6});
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t row = cell / 8;
        const std::int32_t col = cell % 8;
        if (row == 0 || row == 5 || col == 0 || col == 7) continue;
        std::set<std::int32_t> neighbours;
        for (int side = 0; side < 6; ++side) {
            const std::int32_t other = graph.Neighbour(cell, side);
            ASSERT_NE(other, MazeGraph::kOutside) << "cell " << cell << " side " << side;
            neighbours.insert(other);
            // Neighbour k lies in the direction of side k's middle: at
            // 60·k − 60 degrees, clockwise from pointing right.
            const double angle = (60.0 * side - 60) * std::numbers::pi / 180;
            const Point expected{graph.Centre(cell).x + 2 * graph.Clearance() * std::cos(angle),
                                 graph.Centre(cell).y + 2 * graph.Clearance() * std::sin(angle)};
            EXPECT_LT(Distance(graph.Centre(other), expected), 1e-9) << "cell " << cell << " side " << side;
        }
        EXPECT_EQ(neighbours.size(), 6u);
    }
}

TEST(HexGraph, NamesTheNeighboursOfAnEvenAndAnOddRow) {
    const HexGraph graph({90, 90, 3, 3});
    struct Row {
        std::int32_t cell;
        std::int32_t neighbours[6];  // up right, right, down right, down left, left, up left
    };
    const std::int32_t out = MazeGraph::kOutside;
    const Row rows[] = {
        {0, {out, 1, 3, out, out, out}},
        {2, {out, out, 5, 4, 1, out}},
        {4, {2, 5, 8, 7, 3, 1}},
        {5, {out, out, out, 8, 4, 2}},
        {3, {1, 4, 7, 6, out, 0}},
        {6, {3, 7, out, out, out, out}},
    };
    for (const Row& row : rows)
        for (int side = 0; side < 6; ++side)
            EXPECT_EQ(graph.Neighbour(row.cell, side), row.neighbours[side]) << "cell " << row.cell << " side " << side;
}

// Hexagons of no size still make a graph that draws and visits sanely.
TEST(HexGraph, CollapsesToAPointWithoutWidth) {
    shape::testing::ExpectCollapsedOnto(HexGraph({0, 50, 4, 3}), {15, 40});
}

} // namespace
} // namespace shape
