#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "maze/breadth_first.h"
#include "maze/grid.h"
#include "tests/maze/test_mazes.h"

namespace {

using maze::SquareGrid;

// The square grid as a kind of grid agrees with the compact table it reads:
// every neighbour, every step across, every side back, on grids with
// a single row or column too, where both borders meet.
TEST(SquareGrid, AgreesWithTheTableOnEverySide) {
    struct Size {
        std::int32_t cols, rows;
    };
    for (const Size size : {Size{5, 4}, Size{1, 6}, Size{7, 1}, Size{1, 1}}) {
        const maze::CarvedMaze carved = test_mazes::HandCarved(size.cols, size.rows, 11);
        const SquareGrid grid(carved);
        const maze::SquareSides sides(carved);
        for (std::int32_t cell = 0; cell < carved.cellCount(); ++cell) {
            unsigned open = 0;
            for (int side = 0; side < grid.SideCount(cell); ++side) {
                const maze::Direction direction = SquareGrid::DirectionOf(side);
                const std::int32_t neighbour = grid.Neighbour(cell, side);
                ASSERT_EQ(neighbour, carved.Neighbour(cell, direction)) << cell << " " << side;
                ASSERT_EQ(sides.IsOpen(cell, side), carved.IsOpen(cell, direction)) << cell << " " << side;
                if (sides.IsOpen(cell, side)) open |= 1u << side;
                if (neighbour == maze::kOutside) continue;
                EXPECT_EQ(grid.Across(cell, side), neighbour);
                EXPECT_EQ(grid.Neighbour(neighbour, grid.BackSide(cell, side)), cell);
            }
            EXPECT_EQ(sides.OpenMask(cell), open) << cell;
        }
    }
}

// The walk marks each cell with the side that leads back towards the
// source, so following the marks from any cell reaches the source in as
// many steps as the cell's distance.
TEST(WalkLevels, MarksLeadBackToTheSourceInTheDistanceFound) {
    const maze::CarvedMaze carved = test_mazes::HandCarved(9, 7, 5);
    const SquareGrid grid(carved);
    std::vector<std::uint8_t> ways(static_cast<std::size_t>(carved.cellCount()), 0);
    std::vector<std::int32_t> distances(ways.size(), -1);
    const std::int32_t source = 31;
    ASSERT_TRUE(maze::WalkLevels(
        grid, maze::SquareSides(carved), std::span(&source, 1),
        [&](std::int32_t distance, std::span<const std::int32_t> cells) {
            for (const std::int32_t cell : cells) distances[cell] = distance;
            return true;
        },
        ways.data()));
    for (std::int32_t cell = 0; cell < carved.cellCount(); ++cell) {
        ASSERT_GE(distances[cell], 0) << "a perfect maze reaches every cell";
        std::int32_t at = cell, steps = 0;
        while (ways[at] != maze::kWalkSource) {
            at = grid.Neighbour(at, ways[at] - 1);
            ++steps;
        }
        EXPECT_EQ(at, source);
        EXPECT_EQ(steps, distances[cell]) << cell;
    }
}

} // namespace
