#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "shape/circle_graph.h"
#include "tests/shape/geometry_checks.h"

namespace shape {
namespace {

using shape::testing::Distance;
using shape::testing::Length;

constexpr double kPi = std::numbers::pi;

// Circles of one ring and several, in wide and tall pictures, and one
// whose rings are thinner than a pixel.
TEST(CircleGraph, IsASoundShapeOverCirclesOfEveryKind) {
    const maze::MazeParameters circles[] = {
        {200, 200, 1, 1}, {300, 200, 5, 3}, {200, 300, 1, 4}, {400, 400, 1, 9}, {30, 30, 1, 8},
    };
    for (const auto& p : circles) {
        SCOPED_TRACE(::testing::Message() << p.m_nWidth << "x" << p.m_nHeight << " rings " << p.m_nRows);
        const CircleGraph graph(p);
        ASSERT_EQ(graph.ringCount(), p.m_nRows);
        shape::testing::ExpectSoundShape(graph, p, 1e-3);
    }
}

TEST(CircleGraph, DoublesItsRingsWhereTheCellsStayAsWideAsDeep) {
    struct Row {
        std::int32_t rings;
        std::vector<std::int32_t> cells;  // ring by ring outwards
    };
    const Row rows[] = {
        {1, {6}},
        {2, {6, 12}},
        {3, {6, 12, 12}},
        {4, {6, 12, 12, 24}},
        {9, {6, 12, 12, 24, 24, 24, 24, 48, 48}},
        {17, {6, 12, 12, 24, 24, 24, 24, 48, 48, 48, 48, 48, 48, 48, 48, 96, 96}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.rings << " rings");
        const CircleGraph graph({500, 500, 1, row.rings});
        std::int64_t total = 1;
        for (std::int32_t ring = 1; ring <= row.rings; ++ring) {
            EXPECT_EQ(graph.CellsInRing(ring), row.cells[ring - 1]) << "ring " << ring;
            total += row.cells[ring - 1];
        }
        EXPECT_EQ(graph.cellCount(), total);
        EXPECT_EQ(CircleGraph::CellCountFor(row.rings), total);
    }
}

// The rule measured on the drawing: a ring has twice the cells of the ring
// inside exactly when its cells' inner arcs are still at least as long as
// their radial sides; else it has as many, because half the arc would be
// shorter.
TEST(CircleGraph, SplitsARingOnlyWhenItsCellsWouldBeAsWideAsDeep) {
    const CircleGraph graph({800, 600, 1, 70});
    std::int32_t cell = 1 + graph.CellsInRing(1);  // the first of ring 2
    for (std::int32_t ring = 2; ring <= graph.ringCount(); cell += graph.CellsInRing(ring), ++ring) {
        SCOPED_TRACE(::testing::Message() << "ring " << ring);
        ASSERT_EQ(graph.RingOf(cell), ring);
        ASSERT_EQ(graph.RingOf(cell - 1), ring - 1);
        const double width = Length(graph.Side(cell, CircleGraph::kInward));
        const double depth = Length(graph.Side(cell, CircleGraph::kPrevious));
        EXPECT_NEAR(depth, graph.ringDepth(), 1e-9);
        const std::int32_t inside = graph.CellsInRing(ring - 1);
        if (graph.CellsInRing(ring) == 2 * inside) {
            EXPECT_GE(width, depth);
        } else {
            EXPECT_EQ(graph.CellsInRing(ring), inside);
            EXPECT_LT(width / 2, depth);
        }
    }
}

TEST(CircleGraph, TheCentreCellMeetsEveryCellOfTheFirstRing) {
    const CircleGraph graph({300, 200, 1, 3});
    EXPECT_EQ(graph.CentreCell(), 0);
    EXPECT_EQ(graph.Centre(0), (Point{165, 115}));
    ASSERT_EQ(graph.SideCount(0), 6);
    for (int side = 0; side < 6; ++side) {
        EXPECT_EQ(graph.Neighbour(0, side), 1 + side);
        EXPECT_EQ(graph.BackSide(0, side), CircleGraph::kInward);
        const SideDrawing arc = graph.Side(0, side);
        EXPECT_EQ(arc.kind, SideDrawing::Kind::Arc);
        EXPECT_DOUBLE_EQ(arc.radius, graph.ringDepth());
        EXPECT_NEAR(arc.sweep, kPi / 3, 1e-12);
    }
    EXPECT_DOUBLE_EQ(graph.ringDepth(), 25);  // radius 100 over the centre and 3 rings
}

// Each ring cell: inward, previous, one outward side or two where the ring
// outside splits, next; arcs in and out, segments between cells of a
// ring; the outward sides of the last ring lead out of the maze.
TEST(CircleGraph, RingCellsHaveTheirSidesInClockwiseOrder) {
    const CircleGraph graph({400, 400, 1, 9});
    for (std::int32_t cell = 1; cell < graph.cellCount(); ++cell) {
        const std::int32_t ring = graph.RingOf(cell);
        const bool splits = ring < graph.ringCount() && graph.CellsInRing(ring + 1) == 2 * graph.CellsInRing(ring);
        const int sides = graph.SideCount(cell);
        ASSERT_EQ(sides, splits ? 5 : 4) << "cell " << cell;
        EXPECT_EQ(graph.Side(cell, CircleGraph::kInward).kind, SideDrawing::Kind::Arc);
        EXPECT_EQ(graph.Side(cell, CircleGraph::kPrevious).kind, SideDrawing::Kind::Segment);
        EXPECT_EQ(graph.Side(cell, sides - 1).kind, SideDrawing::Kind::Segment);
        for (int side = CircleGraph::kOutward; side < sides - 1; ++side) {
            EXPECT_EQ(graph.Side(cell, side).kind, SideDrawing::Kind::Arc);
            EXPECT_EQ(graph.Neighbour(cell, side) == MazeGraph::kOutside, ring == graph.ringCount()) << "cell " << cell;
            if (ring < graph.ringCount()) {
                EXPECT_EQ(graph.RingOf(graph.Neighbour(cell, side)), ring + 1);
            }
        }
        EXPECT_EQ(graph.RingOf(graph.Neighbour(cell, CircleGraph::kInward)), ring - 1);
        // Every arc turns clockwise, and the neighbours on the ring lie
        // before and after the cell going clockwise.
        for (int side = 0; side < sides; ++side) {
            const SideDrawing drawing = graph.Side(cell, side);
            if (drawing.kind == SideDrawing::Kind::Arc) {
                EXPECT_GT(drawing.sweep, 0);
            }
        }
        const auto angleOf = [&](std::int32_t c) {
            const Point p = graph.Centre(c);
            return std::atan2(p.y - graph.middle().y, p.x - graph.middle().x);
        };
        const double step = 2 * kPi / graph.CellsInRing(ring);
        const auto turn = [&](double from, double to) { return std::remainder(to - from, 2 * kPi); };
        EXPECT_NEAR(turn(angleOf(graph.Neighbour(cell, CircleGraph::kPrevious)), angleOf(cell)), step, 1e-9);
        EXPECT_NEAR(turn(angleOf(cell), angleOf(graph.Neighbour(cell, sides - 1))), step, 1e-9);
    }
}

// Cell 0 of every ring begins straight above the middle, and the ring's
// cells follow clockwise.
TEST(CircleGraph, NumbersEachRingClockwiseFromTheTop) {
    const CircleGraph graph({400, 400, 1, 5});
    std::int32_t first = 1;
    for (std::int32_t ring = 1; ring <= graph.ringCount(); ++ring) {
        const SideDrawing start = graph.Side(first, CircleGraph::kPrevious);
        EXPECT_NEAR(start.from.x, graph.middle().x, 1e-9);
        EXPECT_NEAR(start.to.x, graph.middle().x, 1e-9);
        EXPECT_LT(start.to.y, start.from.y);  // drawn outwards, and upwards
        // The first cells of the ring lie to the right of the top.
        EXPECT_GT(graph.Centre(first).x, graph.middle().x);
        EXPECT_GT(graph.Centre(first + 1).x, graph.Centre(first).x);
        first += graph.CellsInRing(ring);
    }
    EXPECT_EQ(first, graph.cellCount());
}

// A band that crosses one thin ring near the top visits only that ring's
// few cells there: the angles are worked out, not every cell tried.
TEST(CircleGraph, VisitsOnlyTheCellsAroundWhereABandCrossesTheRings) {
    const CircleGraph graph({1000, 1000, 1, 200});
    std::vector<std::int32_t> seen;
    // The top of the circle is at y 15; the outer ring reaches 15 + depth.
    graph.ForEachCellAcross(15, 15.5, [&](std::int32_t cell) { seen.push_back(cell); });
    ASSERT_FALSE(seen.empty());
    for (const std::int32_t cell : seen) EXPECT_EQ(graph.RingOf(cell), 200);
    EXPECT_LT(seen.size(), 60u) << "of " << graph.CellsInRing(200);
    const auto reaching = shape::testing::CellsReaching(graph, 15, 15.5, 0);
    EXPECT_TRUE(std::includes(seen.begin(), seen.end(), reaching.begin(), reaching.end()));
}

TEST(CircleGraph, CollapsesToAPointWithoutHeight) {
    const CircleGraph graph({50, 0, 1, 2});
    EXPECT_EQ(graph.cellCount(), 19);
    shape::testing::ExpectCollapsedOnto(graph, {40, 15});
}

} // namespace
} // namespace shape
