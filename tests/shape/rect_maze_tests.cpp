/*
 * Checks the step from the square grid's own maze and doors to the graph's form of them. A carved
 * maze is turned into a GraphMaze and the two are compared side by side, from each cell. A door
 * given as a side of the picture and a place along it must become a cell and one of that cell's
 * outer sides.
 */
#include <gtest/gtest.h>

#include "maze/carve_maze.h"
#include "shape/rect_maze.h"

namespace shape {
namespace {

TEST(GraphMazeOf, OpensExactlyTheCarvedWallsFromBothSides) {
    // Indexed by the graph's side number, so the order must stay up, right, down, left.
    constexpr maze::Direction kDirectionOf[] = {maze::Direction::Up, maze::Direction::Right, maze::Direction::Down,
                                                maze::Direction::Left};
    const maze::MazeParameters grids[] = {{80, 60, 8, 6}, {10, 70, 1, 7}, {70, 10, 7, 1}, {5, 5, 1, 1}};
    for (const auto& p : grids) {
        SCOPED_TRACE(::testing::Message() << p.m_nCols << "x" << p.m_nRows);
        const maze::CarveOutcome carved = maze::Carve(p.m_nCols, p.m_nRows, 12);
        ASSERT_EQ(carved.result, maze::CarveResult::Done);
        const RectGraph graph(p);
        const std::optional<GraphMaze> opened = GraphMazeOf(graph, *carved.maze);
        ASSERT_TRUE(opened);
        std::int64_t open = 0;
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
            for (int side = 0; side < 4; ++side) {
                EXPECT_EQ(opened->IsOpen(cell, side), carved.maze->IsOpen(cell, kDirectionOf[side]))
                    << "cell " << cell << " side " << side;
                open += opened->IsOpen(cell, side) ? 1 : 0;
            }
        }
        // For 8 × 6 cells that is 2 · 47 = 94; the single cell of the last grid gives 0.
        EXPECT_EQ(open, 2 * (graph.cellCount() - 1)) << "a perfect maze, each wall seen twice";
    }
}

TEST(PlacedDoorOf, IsTheOuterSideOfTheDoorsCell) {
    const RectGraph graph({80, 60, 8, 6});
    const struct Row {
        maze::Door door;
        PlacedDoor placed;
    } rows[] = {
        {{maze::Side::Top, 3}, {3, RectGraph::kUp}},
        {{maze::Side::Bottom, 7}, {47, RectGraph::kDown}},
        {{maze::Side::Left, 2}, {16, RectGraph::kLeft}},
        {{maze::Side::Right, 5}, {47, RectGraph::kRight}},
    };
    // With 8 columns, Bottom 7 is cell 5 · 8 + 7 = 47 and Left 2 is cell 2 · 8 = 16.
    for (const Row& row : rows) {
        SCOPED_TRACE(maze::NameOf(row.door.side));
        const PlacedDoor placed = PlacedDoorOf(graph, row.door);
        EXPECT_EQ(placed, row.placed);
        EXPECT_EQ(graph.Neighbour(placed.cell, placed.side), MazeGraph::kOutside);
    }
}

} // namespace
} // namespace shape
