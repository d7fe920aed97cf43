#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/carve/eller_window.h"

using maze::Algorithm;
using maze::CarvedMaze;
using maze::Direction;
using maze::WallOpening;

namespace {

struct Listing {
    CarvedMaze maze;
    std::vector<WallOpening> openings;
};

Listing Carve(Algorithm algorithm, std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    std::optional<CarvedMaze> maze = CarvedMaze::Allocate(cols, rows);
    EXPECT_TRUE(maze);
    std::vector<WallOpening> openings;
    EXPECT_EQ(maze::CarveWith(algorithm, *maze, seed, [&openings](const WallOpening& o) { openings.push_back(o); }),
              maze::CarveResult::Done);
    return {std::move(*maze), std::move(openings)};
}

// Every cell but the top-right one has exactly one way out of Up and Right,
// so the top row and the right column are unbroken corridors.
TEST(BinaryTree, EveryCellOpensUpOrRightAndTheTopRowAndRightColumnAreCorridors) {
    for (const auto& [cols, rows] : {std::pair{40, 30}, std::pair{1, 9}, std::pair{9, 1}}) {
        const Listing carved = Carve(Algorithm::BinaryTree, cols, rows, 11);
        const CarvedMaze& m = carved.maze;
        for (std::int32_t cell = 0; cell < m.cellCount(); ++cell) {
            const std::int32_t row = cell / cols, col = cell % cols;
            const int ways = (m.IsOpen(cell, Direction::Up) ? 1 : 0) + (m.IsOpen(cell, Direction::Right) ? 1 : 0);
            EXPECT_EQ(ways, cell == cols - 1 ? 0 : 1) << "cell " << cell;
            if (row == 0 && col + 1 < cols) {
                EXPECT_TRUE(m.IsOpen(cell, Direction::Right)) << "cell " << cell;
            }
            if (col == cols - 1 && row > 0) {
                EXPECT_TRUE(m.IsOpen(cell, Direction::Up)) << "cell " << cell;
            }
        }
        for (const WallOpening& o : carved.openings)
            EXPECT_TRUE(o.direction == Direction::Up || o.direction == Direction::Right);
    }
}

// The top row is one corridor; below it every run of cells joined to the
// right has exactly one opening up, made by one of its own cells.
TEST(Sidewinder, TheTopRowIsOneCorridorAndEveryRunOpensUpOnce) {
    const std::int32_t cols = 50, rows = 40;
    const Listing carved = Carve(Algorithm::Sidewinder, cols, rows, 3);
    const CarvedMaze& m = carved.maze;
    for (std::int32_t col = 0; col + 1 < cols; ++col) EXPECT_TRUE(m.IsOpen(col, Direction::Right)) << "col " << col;
    std::int32_t runs = 0;
    for (std::int32_t row = 1; row < rows; ++row) {
        int upsInRun = 0;
        for (std::int32_t col = 0; col < cols; ++col) {
            const std::int32_t cell = m.CellAt(row, col);
            upsInRun += m.IsOpen(cell, Direction::Up) ? 1 : 0;
            if (col == cols - 1 || !m.IsOpen(cell, Direction::Right)) {
                EXPECT_EQ(upsInRun, 1) << "run ending at row " << row << " col " << col;
                upsInRun = 0;
                ++runs;
            }
        }
    }
    EXPECT_GT(runs, (rows - 1) * 4);  // runs do end at random, not only at the right edge
}

// The openings come row by row from the top, only Right inside a row and
// Down into the next, so each row is final once carved.
TEST(Eller, CarvesRowByRowFromTheTopWithRightAndDownOpenings) {
    const std::int32_t cols = 30, rows = 25;
    const Listing carved = Carve(Algorithm::Eller, cols, rows, 8);
    std::int32_t lastRow = 0;
    for (const WallOpening& o : carved.openings) {
        EXPECT_TRUE(o.direction == Direction::Right || o.direction == Direction::Down);
        EXPECT_GE(o.cell / cols, lastRow);
        lastRow = o.cell / cols;
    }
    // The last row joins everything still apart, so it needs no Down.
    for (std::int32_t col = 0; col < cols; ++col)
        EXPECT_FALSE(carved.maze.IsOpen(carved.maze.CellAt(rows - 1, col), Direction::Down));
}

// Carving into a window of three rows that is reused as the carving goes
// down gives each row the same codes, and the same openings, as carving the
// whole table: the maze can be streamed.
TEST(Eller, RowsCarvedInAWindowOfThreeEqualTheWholeTable) {
    for (const auto& [cols, rows] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{1, 6}, std::pair{23, 17}}) {
        SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
        const Listing whole = Carve(Algorithm::Eller, cols, rows, 77);
        std::vector<WallOpening> streamed;
        std::optional<maze::EllerWindow> window =
            maze::EllerWindow::Create(cols, rows, 77, [&streamed](const WallOpening& o) { streamed.push_back(o); });
        ASSERT_TRUE(window);
        for (std::int32_t row = 0; row < rows; ++row) {
            const std::uint8_t* codes = window->Row(row);
            EXPECT_TRUE(std::equal(codes, codes + cols, whole.maze.codes() + std::int64_t{row} * cols)) << "row " << row;
            // The row before stays readable, as a picture's lattice line needs it.
            if (row > 0) {
                const std::uint8_t* before = window->Row(row - 1);
                EXPECT_TRUE(std::equal(before, before + cols, whole.maze.codes() + std::int64_t{row - 1} * cols));
            }
        }
        EXPECT_EQ(streamed, whole.openings);
    }
}

// Openings nobody read the rows of are still all told once the window is
// finished, and finishing twice tells nothing more.
TEST(Eller, FinishingTheWindowTellsTheRemainingOpenings) {
    const Listing whole = Carve(Algorithm::Eller, 12, 9, 5);
    std::vector<WallOpening> streamed;
    std::optional<maze::EllerWindow> window =
        maze::EllerWindow::Create(12, 9, 5, [&streamed](const WallOpening& o) { streamed.push_back(o); });
    ASSERT_TRUE(window);
    window->Row(3);
    window->Finish();
    window->Finish();
    EXPECT_EQ(streamed, whole.openings);
}

// The first wall splits the grid across its longer side from edge to edge,
// with one passage; the openings come cell by cell, Right before Down.
TEST(Division, TheFirstWallCrossesTheGridWithOnePassage) {
    for (const auto& [cols, rows] : {std::pair{60, 20}, std::pair{20, 60}}) {
        const Listing carved = Carve(Algorithm::Division, cols, rows, 4);
        const CarvedMaze& m = carved.maze;
        const bool wide = cols > rows;
        int crossingWalls = 0;
        for (std::int32_t at = 0; at + 1 < (wide ? cols : rows); ++at) {
            int passages = 0;
            for (std::int32_t along = 0; along < (wide ? rows : cols); ++along)
                passages += wide ? m.IsOpen(m.CellAt(along, at), Direction::Right) ? 1 : 0
                                 : m.IsOpen(m.CellAt(at, along), Direction::Down) ? 1 : 0;
            crossingWalls += passages == 1 ? 1 : 0;
        }
        EXPECT_GE(crossingWalls, 1) << cols << " x " << rows;
        const auto order = [](const WallOpening& o) { return std::int64_t{o.cell} * 2 + (o.direction == Direction::Down); };
        for (std::size_t k = 1; k < carved.openings.size(); ++k)
            EXPECT_LT(order(carved.openings[k - 1]), order(carved.openings[k])) << k;
        for (const WallOpening& o : carved.openings)
            EXPECT_TRUE(o.direction == Direction::Right || o.direction == Direction::Down);
    }
}

// Stopped by its progress callback, an algorithm says so and leaves none of
// its scratch bits behind.
class RowAlgorithmCancel : public testing::TestWithParam<Algorithm> {};

TEST_P(RowAlgorithmCancel, StopsWhenAskedAndLeavesNoScratch) {
    std::optional<CarvedMaze> maze = CarvedMaze::Allocate(2048, 1024);
    ASSERT_TRUE(maze);
    int calls = 0;
    const auto stop = [&calls](std::int64_t, std::int64_t) { return ++calls < 1; };
    EXPECT_EQ(maze::CarveWith(GetParam(), *maze, 1, {}, stop), maze::CarveResult::Cancelled);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::none_of(maze->codes(), maze->codes() + maze->cellCount(),
                             [](std::uint8_t code) { return (code & CarvedMaze::kScratchMask) != 0; }));
}

INSTANTIATE_TEST_SUITE_P(RowAlgorithms, RowAlgorithmCancel,
                         testing::Values(Algorithm::BinaryTree, Algorithm::Sidewinder, Algorithm::Eller,
                                         Algorithm::Division),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
