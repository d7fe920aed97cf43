#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "maze/maze_parameters.h"
#include "shape/maze_graph.h"
#include "tests/shape/graph_checks.h"

// Checks of where a graph's cells lie, worked out from the drawn sides
// alone, so that they hold whatever numbering the graph uses.
namespace shape::testing {

struct Range {
    double low = 0;
    double high = 0;
};

// Whether the arc of `side` passes the angle `angle`.
inline bool ArcPasses(const SideDrawing& side, double angle) {
    const double turn = 2 * std::numbers::pi;
    const double past = std::fmod(std::fmod(angle - side.start, turn) + turn, turn);
    return past <= side.sweep;
}

// The span of a side along y (`alongY`) or x, arcs included.
inline Range ExtentOf(const SideDrawing& side, bool alongY) {
    const double a = alongY ? side.from.y : side.from.x;
    const double b = alongY ? side.to.y : side.to.x;
    Range range{std::min(a, b), std::max(a, b)};
    if (side.kind == SideDrawing::Kind::Arc) {
        const double middle = alongY ? side.centre.y : side.centre.x;
        const double pi = std::numbers::pi;
        // y is largest at π/2 and smallest at −π/2; x largest at 0, smallest at π.
        if (ArcPasses(side, alongY ? pi / 2 : 0)) range.high = middle + side.radius;
        if (ArcPasses(side, alongY ? -pi / 2 : pi)) range.low = middle - side.radius;
    }
    return range;
}

inline double Length(const SideDrawing& side) {
    return side.kind == SideDrawing::Kind::Arc ? side.radius * side.sweep : Distance(side.from, side.to);
}

// How far `p` is from the line the side lies on: the whole straight line,
// or the whole circle of an arc.
inline double DistanceToLine(Point p, const SideDrawing& side) {
    if (side.kind == SideDrawing::Kind::Arc) return std::abs(Distance(p, side.centre) - side.radius);
    const double dx = side.to.x - side.from.x;
    const double dy = side.to.y - side.from.y;
    return std::abs(dx * (p.y - side.from.y) - dy * (p.x - side.from.x)) / std::hypot(dx, dy);
}

// How many times the ray from `p` to the right crosses the side.
inline int RightwardCrossings(Point p, const SideDrawing& side) {
    if (side.kind == SideDrawing::Kind::Segment) {
        const Point a = side.from;
        const Point b = side.to;
        if ((a.y > p.y) == (b.y > p.y)) return 0;
        const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        return x > p.x ? 1 : 0;
    }
    const double dy = p.y - side.centre.y;
    if (std::abs(dy) >= side.radius) return 0;
    const double half = std::sqrt(side.radius * side.radius - dy * dy);
    int crossings = 0;
    for (const double dx : {-half, half})
        if (side.centre.x + dx > p.x && ArcPasses(side, std::atan2(dy, dx))) ++crossings;
    return crossings;
}

// Each side leads to the one other cell that draws the same line, or out
// of the maze when no other cell does: neighbours and outer sides found by
// brute force over every pair of sides. For small graphs.
inline void ExpectNeighboursAreTheCellsSharingEachSide(const MazeGraph& graph, double tolerance = 1e-6) {
    struct Drawn {
        std::int32_t cell;
        SideDrawing side;
    };
    std::vector<Drawn> sides;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
        for (int side = 0; side < graph.SideCount(cell); ++side) sides.push_back({cell, graph.Side(cell, side)});
    const auto same = [&](const SideDrawing& a, const SideDrawing& b) {
        return (Distance(a.from, b.from) < tolerance && Distance(a.to, b.to) < tolerance) ||
               (Distance(a.from, b.to) < tolerance && Distance(a.to, b.from) < tolerance);
    };
    std::size_t at = 0;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        for (int side = 0; side < graph.SideCount(cell); ++side, ++at) {
            std::vector<std::int32_t> sharing;
            for (const Drawn& other : sides)
                if (other.cell != cell && same(sides[at].side, other.side)) sharing.push_back(other.cell);
            ASSERT_LE(sharing.size(), 1u) << "cell " << cell << " side " << side;
            const std::int32_t expected = sharing.empty() ? MazeGraph::kOutside : sharing.front();
            EXPECT_EQ(graph.Neighbour(cell, side), expected) << "cell " << cell << " side " << side;
        }
    }
}

// The whole shape, every side drawn, lies inside the picture's margins,
// centred, and touches them on two opposite sides (as large as fits).
inline void ExpectFittedAndCentred(const MazeGraph& graph, const maze::MazeParameters& p) {
    Range across{1e300, -1e300};
    Range down{1e300, -1e300};
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const Range x = ExtentOf(graph.Side(cell, side), false);
            const Range y = ExtentOf(graph.Side(cell, side), true);
            across = {std::min(across.low, x.low), std::max(across.high, x.high)};
            down = {std::min(down.low, y.low), std::max(down.high, y.high)};
        }
    }
    const double tolerance = 1e-9 * (1 + std::max(p.m_nWidth, p.m_nHeight));
    const double left = maze::kMargin;
    const double top = maze::kMargin;
    EXPECT_GE(across.low, left - tolerance);
    EXPECT_LE(across.high, left + p.m_nWidth + tolerance);
    EXPECT_GE(down.low, top - tolerance);
    EXPECT_LE(down.high, top + p.m_nHeight + tolerance);
    EXPECT_NEAR((across.low + across.high) / 2, left + p.m_nWidth / 2.0, tolerance);
    EXPECT_NEAR((down.low + down.high) / 2, top + p.m_nHeight / 2.0, tolerance);
    const bool fillsWidth = across.high - across.low > p.m_nWidth - tolerance;
    const bool fillsHeight = down.high - down.low > p.m_nHeight - tolerance;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "the shape is " << across.high - across.low << " × "
                                           << down.high - down.low;
}

// Every centre lies inside its cell (the sides round it cross a ray from it
// an odd number of times), at least Clearance() from the line of each of
// its sides, and some centre is exactly that close.
inline void ExpectCentresInsideTheirCells(const MazeGraph& graph) {
    double least = 1e300;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const Point centre = graph.Centre(cell);
        int crossings = 0;
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const SideDrawing drawing = graph.Side(cell, side);
            crossings += RightwardCrossings(centre, drawing);
            least = std::min(least, DistanceToLine(centre, drawing));
        }
        EXPECT_EQ(crossings % 2, 1) << "cell " << cell;
    }
    EXPECT_NEAR(least, graph.Clearance(), 1e-9 * (1 + graph.Clearance()));
    EXPECT_GT(graph.Clearance(), 0);
}

// The cells whose drawn sides reach picture rows top .. bottom widened by
// `widen` on each side.
inline std::vector<std::int32_t> CellsReaching(const MazeGraph& graph, double top, double bottom, double widen) {
    std::vector<std::int32_t> cells;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const Range y = ExtentOf(graph.Side(cell, side), true);
            if (y.high >= top - widen && y.low <= bottom + widen) {
                cells.push_back(cell);
                break;
            }
        }
    }
    return cells;
}

// ForEachCellAcross visits each cell once, in increasing order, every
// cell whose sides reach picture rows top .. bottom, and none but those
// that come within `slack` pixels of them.
inline void ExpectBandVisitsTheCellsReachingIt(const MazeGraph& graph, double top, double bottom, double slack) {
    SCOPED_TRACE(::testing::Message() << "band " << top << " .. " << bottom);
    std::vector<std::int32_t> seen;
    graph.ForEachCellAcross(top, bottom, [&](std::int32_t cell) { seen.push_back(cell); });
    ASSERT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    const std::vector<std::int32_t> reaching = CellsReaching(graph, top, bottom, 0);
    EXPECT_TRUE(std::includes(seen.begin(), seen.end(), reaching.begin(), reaching.end()))
        << reaching.size() << " cells reach the band, " << seen.size() << " visited";
    const std::vector<std::int32_t> near = CellsReaching(graph, top, bottom, slack);
    EXPECT_TRUE(std::includes(near.begin(), near.end(), seen.begin(), seen.end()))
        << seen.size() - reaching.size() << " cells visited that do not reach the band";
}

// The same for bands of several heights at every few rows of the picture
// and beyond it, and for bands that end exactly where sides end or turn,
// where a side only touches the band.
inline void ExpectBandsVisitTheCellsReachingThem(const MazeGraph& graph, const maze::MazeParameters& p,
                                                 double slack) {
    const double pictureHeight = p.m_nHeight + maze::kPictureExtra;
    for (const double height : {0.0, 1.0, 7.5, 40.0})
        for (double top = -10; top < pictureHeight + 10; top += 3.25)
            ExpectBandVisitsTheCellsReachingIt(graph, top, top + height, slack);
    std::vector<double> edges;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const Range y = ExtentOf(graph.Side(cell, side), true);
            edges.insert(edges.end(), {y.low, y.high});
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const std::size_t step = edges.size() / 100 + 1;
    for (std::size_t at = 0; at < edges.size(); at += step) {
        for (const Range band : {Range{edges[at], edges[at]}, Range{edges[at] - 5, edges[at]}, Range{edges[at], edges[at] + 5}})
            ExpectBandVisitsTheCellsReachingIt(graph, band.low, band.high, slack);
    }
}

// Every side has the same length, and every cell's corners lie on one
// circle round its centre: regular polygons.
inline void ExpectRegularPolygons(const MazeGraph& graph, double sideLength) {
    const double tolerance = 1e-9 * (1 + sideLength);
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const Point centre = graph.Centre(cell);
        const double corner = Distance(centre, graph.Side(cell, 0).from);
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const SideDrawing drawing = graph.Side(cell, side);
            ASSERT_EQ(drawing.kind, SideDrawing::Kind::Segment);
            EXPECT_NEAR(Length(drawing), sideLength, tolerance) << "cell " << cell << " side " << side;
            EXPECT_NEAR(Distance(centre, drawing.from), corner, tolerance) << "cell " << cell << " side " << side;
            EXPECT_NEAR(Distance(centre, drawing.to), corner, tolerance) << "cell " << cell << " side " << side;
        }
    }
}

// All the checks that hold for every shape, for one graph.
inline void ExpectSoundShape(const MazeGraph& graph, const maze::MazeParameters& p, double bandSlack) {
    ExpectConsistentGraph(graph);
    ExpectNeighboursAreTheCellsSharingEachSide(graph);
    ExpectFittedAndCentred(graph, p);
    ExpectCentresInsideTheirCells(graph);
    ExpectBandsVisitTheCellsReachingThem(graph, p, bandSlack);
}

// Regular polygons of kind Graph, sound over each of `grids`.
template <class Graph>
void ExpectSoundRegularShapes(std::span<const maze::MazeParameters> grids) {
    for (const auto& p : grids) {
        SCOPED_TRACE(::testing::Message() << p.m_nWidth << "x" << p.m_nHeight << " " << p.m_nCols << "x" << p.m_nRows);
        const Graph graph(p);
        ASSERT_EQ(graph.cellCount(), p.m_nCols * p.m_nRows);
        ExpectSoundShape(graph, p, 1e-6);
        ExpectRegularPolygons(graph, graph.sideLength());
    }
}

// A shape squeezed to no width or height: every cell on the one `point`,
// which a band through it visits whole and a band beside it not at all.
inline void ExpectCollapsedOnto(const MazeGraph& graph, Point point) {
    ExpectConsistentGraph(graph);
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) EXPECT_EQ(graph.Centre(cell), point);
    EXPECT_EQ(graph.Clearance(), 0);
    std::int32_t seen = 0;
    graph.ForEachCellAcross(point.y, point.y, [&](std::int32_t) { ++seen; });
    EXPECT_EQ(seen, graph.cellCount());
    graph.ForEachCellAcross(point.y + 1, point.y + 20, [&](std::int32_t) { ++seen; });
    graph.ForEachCellAcross(point.y - 20, point.y - 1, [&](std::int32_t) { ++seen; });
    EXPECT_EQ(seen, graph.cellCount());
}

} // namespace shape::testing
