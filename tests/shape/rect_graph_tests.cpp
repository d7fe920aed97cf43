/*
 * Checks the square grid seen as a graph of cells. Cells are numbered row by row from 0, a side
 * with nothing beyond it has MazeGraph::kOutside as its neighbour, and points are picture pixels
 * with the grid's corner at (15, 15). A shared helper makes the general checks, and the other
 * tests pin worked numbers on a 4 × 3 grid.
 */
#include <gtest/gtest.h>

#include "shape/rect_graph.h"
#include "tests/shape/graph_checks.h"

namespace shape {
namespace {

TEST(RectGraph, NeighboursAndLinesAgreeOverGridsOfEveryKind) {
    const maze::MazeParameters grids[] = {{40, 30, 4, 3}, {7, 5, 7, 5}, {3, 3, 6, 1}, {100, 10, 1, 9}};
    for (const auto& p : grids) {
        SCOPED_TRACE(::testing::Message() << p.m_nWidth << "x" << p.m_nHeight << " " << p.m_nCols << "x" << p.m_nRows);
        const RectGraph graph(p);
        EXPECT_EQ(graph.cellCount(), p.m_nCols * p.m_nRows);
        shape::testing::ExpectConsistentGraph(graph);
    }
}

TEST(RectGraph, LiesOnTheSquarePicturesLattice) {
    const RectGraph graph({40, 30, 4, 3});  // cells 10 × 10
    // Cell 5 is 1 · 4 + 1, so its left and top lines both lie at 15 + 10 = 25.
    const SideDrawing up = graph.Side(5, RectGraph::kUp);  // row 1, column 1
    EXPECT_EQ(up.from, (Point{25, 25}));
    EXPECT_EQ(up.to, (Point{35, 25}));
    EXPECT_EQ(graph.Centre(5), (Point{30, 30}));
    EXPECT_EQ(graph.Neighbour(0, RectGraph::kUp), MazeGraph::kOutside);
    EXPECT_EQ(graph.Neighbour(0, RectGraph::kRight), 1);
    EXPECT_EQ(graph.Neighbour(0, RectGraph::kDown), 4);
    EXPECT_EQ(graph.Neighbour(11, RectGraph::kRight), MazeGraph::kOutside);
    // Half a cell of 10: the centre at y 30 is 5 from the side at y 25.
    EXPECT_DOUBLE_EQ(graph.Clearance(), 5);
}

TEST(RectGraph, VisitsEveryRowABandCanReach) {
    const RectGraph graph({40, 30, 4, 3});
    std::vector<std::int32_t> seen;
    graph.ForEachCellAcross(36, 36, [&](std::int32_t cell) { seen.push_back(cell); });
    // Row 2 spans y 35 .. 45, so only its cells reach y 36.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{8, 9, 10, 11}));
    seen.clear();
    graph.ForEachCellAcross(0, 1000, [&](std::int32_t cell) { seen.push_back(cell); });
    EXPECT_EQ(seen.size(), 12u);
}

} // namespace
} // namespace shape
