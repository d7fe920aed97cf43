#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>

#include "shape/circle_graph.h"
#include "shape/make_shape.h"
#include "tests/shape/graph_checks.h"

namespace shape {
namespace {

TEST(MakeShape, MakesEveryShapeItsCells) {
    struct Row {
        ShapeKind kind;
        maze::MazeParameters parameters;
        std::string_view name;
        std::int32_t cells;
    };
    const Row rows[] = {
        {ShapeKind::Rect, {40, 30, 4, 3}, "rect", 12},
        {ShapeKind::Hex, {40, 30, 4, 3}, "hex", 12},
        {ShapeKind::Triangle, {40, 30, 4, 3}, "triangle", 12},
        {ShapeKind::Circle, {40, 30, 4, 3}, "circle", 1 + 6 + 12 + 12},  // columns do not count
        {ShapeKind::Circle, {40, 30, 1, 1}, "circle", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MadeShape made = MakeShape(row.kind, row.parameters);
        ASSERT_EQ(made.error, ShapeError::None);
        ASSERT_NE(made.graph, nullptr);
        EXPECT_EQ(made.graph->name(), row.name);
        EXPECT_EQ(made.graph->name(), InfoOf(row.kind).name);
        EXPECT_EQ(made.graph->cellCount(), row.cells);
        EXPECT_EQ(made.graph->CentreCell(), row.kind == ShapeKind::Circle ? 0 : MazeGraph::kOutside);
        shape::testing::ExpectConsistentGraph(*made.graph);
    }
}

// The most rings whose cells still fit a signed 32-bit count: ring j
// splits each cell of ring j − 1 in two while the halves, measured along
// the circle of radius j rings, stay a ring's depth wide.
std::int32_t MostRings() {
    std::int64_t total = 7;
    std::int64_t cells = 6;
    for (std::int64_t ring = 2;; ++ring) {
        if (2 * std::numbers::pi * double(ring) / double(2 * cells) >= 1) cells *= 2;
        if (total + cells > INT32_MAX) return static_cast<std::int32_t>(ring - 1);
        total += cells;
    }
}

TEST(MakeShape, RefusesACircleWhoseCellsDoNotFitACount) {
    const std::int32_t most = MostRings();
    const MadeShape largest = MakeShape(ShapeKind::Circle, {2000, 2000, 1, most});
    ASSERT_EQ(largest.error, ShapeError::None);
    const std::int32_t last = largest.graph->cellCount() - 1;
    EXPECT_EQ(largest.graph->cellCount(), CircleGraph::CellCountFor(most));
    EXPECT_GT(largest.graph->cellCount(), INT32_MAX - 6 * (std::int64_t{1} << 15));
    // The last cell lies on the outer ring, clockwise just before the top.
    EXPECT_EQ(largest.graph->Neighbour(last, CircleGraph::kOutward), MazeGraph::kOutside);
    EXPECT_EQ(largest.graph->Neighbour(last, largest.graph->SideCount(last) - 1),
              largest.graph->cellCount() - static_cast<const CircleGraph&>(*largest.graph).CellsInRing(most));

    for (const std::int32_t rings : {most + 1, 100000, INT32_MAX}) {
        SCOPED_TRACE(rings);
        const MadeShape made = MakeShape(ShapeKind::Circle, {2000, 2000, 1, rings});
        EXPECT_EQ(made.error, ShapeError::TooManyCells);
        EXPECT_EQ(made.graph, nullptr);
    }
}

// Sixteen million hexagons need no table of cells: the far corner's
// neighbours and place come from its number alone.
TEST(MakeShape, MakesSixteenMillionHexagonsFromTheirNumbers) {
    const MadeShape made = MakeShape(ShapeKind::Hex, {20000, 20000, 4096, 4096});
    ASSERT_EQ(made.error, ShapeError::None);
    const MazeGraph& graph = *made.graph;
    ASSERT_EQ(graph.cellCount(), 4096 * 4096);
    const std::int32_t last = graph.cellCount() - 1;  // row 4095, odd: shifted right
    EXPECT_EQ(graph.Neighbour(last, 0), MazeGraph::kOutside);
    EXPECT_EQ(graph.Neighbour(last, 4), last - 1);
    EXPECT_EQ(graph.Neighbour(last, 5), last - 4096);
    EXPECT_LE(graph.Side(last, 1).to.x, 15 + 20000 + 1e-6);
    EXPECT_LE(graph.Side(last, 2).to.y, 15 + 20000 + 1e-6);
}

} // namespace
} // namespace shape
