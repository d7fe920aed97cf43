/*
 * Runs the same checks over every registered carving algorithm: that it yields a perfect maze,
 * repeats itself for a seed, draws alike by strokes and by bands, and stops when progress is
 * refused. CarveListing carves while recording each reported opening, and the grid tests hold that
 * list against the finished table. Separate tests cover how the progress ticker counts and how
 * algorithms are looked up by name.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "maze/carve/carving_kit.h"
#include "maze/carve/algorithm.h"
#include "tests/maze/algorithm_test_name.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "tests/maze/bands_match.h"

using maze::Algorithm;
using maze::Direction;
using maze::WallOpening;

namespace {

constexpr std::array kSides = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// Reads the registry instead of naming algorithms, so one added there joins every parameterised
// suite below without changes here.
std::vector<Algorithm> AllAlgorithms() {
    std::vector<Algorithm> all;
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) all.push_back(info.algorithm);
    return all;
}

struct Carving {
    std::optional<maze::CarvedMaze> maze;
    std::vector<WallOpening> openings;
};

Carving CarveListing(Algorithm algorithm, std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    Carving carving;
    carving.maze = maze::CarvedMaze::Allocate(cols, rows);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // can't be used in a function that returns one.
    EXPECT_TRUE(carving.maze);
    const maze::CarveResult result = maze::CarveWith(
        algorithm, *carving.maze, seed, [&carving](const WallOpening& o) { carving.openings.push_back(o); });
    EXPECT_EQ(result, maze::CarveResult::Done);
    return carving;
}

struct Grid {
    std::int32_t cols;
    std::int32_t rows;
};

class EveryAlgorithmOnGrids : public testing::TestWithParam<std::tuple<Algorithm, Grid>> {};

// Perfect: N − 1 distinct openings of walls inside the grid, and every cell
// reached from cell 0 over the open walls, which with N − 1 walls leaves no
// loop. The table says exactly what was reported, opener included, and
// keeps none of the carving's scratch bits.
TEST_P(EveryAlgorithmOnGrids, CarvesAPerfectMazeAsReported) {
    const auto [algorithm, grid] = GetParam();
    for (const std::uint32_t seed : {1u, 7u, 123456789u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Carving carving = CarveListing(algorithm, grid.cols, grid.rows, seed);
        const maze::CarvedMaze& carved = *carving.maze;
        const std::int32_t cells = grid.cols * grid.rows;
        // A 31x23 grid has 713 cells and so 712 openings, while 1x1 must report none.
        ASSERT_EQ(static_cast<std::int64_t>(carving.openings.size()), cells - 1);

        // Keyed by the lower and then the higher cell number, so a wall has one key from whichever
        // side it was opened. The value keeps the opening as reported, for comparing the opener
        // later.
        std::map<std::pair<std::int32_t, std::int32_t>, WallOpening> reported;
        for (const WallOpening& o : carving.openings) {
            const std::int32_t other = carved.Neighbour(o.cell, o.direction);
            ASSERT_GE(other, 0) << "opening " << o.cell << " " << maze::NameOf(o.direction) << " leaves the grid";
            // std::minmax returns references here. Both arguments are named variables that outlive
            // the pair; a call's result passed directly would leave it dangling.
            const auto wall = std::minmax(o.cell, other);
            ASSERT_TRUE(reported.emplace(wall, o).second) << "wall " << o.cell << "/" << other << " opened twice";
        }
        for (std::int32_t cell = 0; cell < cells; ++cell) {
            ASSERT_EQ(carved.EnteredBy(cell) & maze::CarvedMaze::kScratchMask, 0) << "cell " << cell;
            for (const Direction side : kSides) {
                const std::int32_t other = carved.Neighbour(cell, side);
                if (other < 0) continue;
                const auto found = reported.find(std::minmax(cell, other));
                // Every inner wall is met twice, once from each of its cells, so this also proves
                // that both sides agree on whether it is open.
                ASSERT_EQ(carved.IsOpen(cell, side), found != reported.end()) << "cell " << cell;
                if (found != reported.end()) {
                    // Asked from either side, the table must name the cell that did the opening,
                    // not the cell that asks.
                    EXPECT_EQ(carved.OpeningOf(cell, side), found->second);
                }
            }
        }

        std::vector<bool> reached(static_cast<std::size_t>(cells), false);
        std::deque<std::int32_t> queue{0};
        reached[0] = true;
        std::int32_t count = 1;
        while (!queue.empty()) {
            const std::int32_t cell = queue.front();
            queue.pop_front();
            for (const Direction side : kSides) {
                if (!carved.IsOpen(cell, side)) continue;
                const std::int32_t next = carved.Neighbour(cell, side);
                if (reached[next]) continue;
                // Marked when queued rather than when taken out, so no cell is queued or counted
                // twice.
                reached[next] = true;
                ++count;
                queue.push_back(next);
            }
        }
        EXPECT_EQ(count, cells);
    }
}

TEST_P(EveryAlgorithmOnGrids, SameSeedSameMazeOtherSeedOtherMaze) {
    const auto [algorithm, grid] = GetParam();
    const Carving first = CarveListing(algorithm, grid.cols, grid.rows, 42);
    const Carving again = CarveListing(algorithm, grid.cols, grid.rows, 42);
    // Compares the openings in order, so a repeated seed has to give the same sequence and not
    // merely the same final maze.
    EXPECT_EQ(first.openings, again.openings);
    // Only grids with many perfect mazes can be told apart by their seeds.
    if (grid.cols >= 4 && grid.rows >= 4) {
        // Of the grids listed below, 7x5, 5x9 and 31x23 get this far.
        EXPECT_NE(first.openings, CarveListing(algorithm, grid.cols, grid.rows, 43).openings);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, hence the helper that
// replaces hyphens. Algorithm and grid together keep each name unique.
std::string GridCaseName(const testing::TestParamInfo<std::tuple<Algorithm, Grid>>& info) {
    const Grid grid = std::get<1>(info.param);
    return AlgorithmTestName(std::get<0>(info.param)) + "_" + std::to_string(grid.cols) + "x" + std::to_string(grid.rows);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, EveryAlgorithmOnGrids,
                         testing::Combine(testing::ValuesIn(AllAlgorithms()),
                                          testing::Values(Grid{1, 1}, Grid{2, 1}, Grid{1, 2}, Grid{17, 1}, Grid{1, 17},
                                                          Grid{2, 2}, Grid{3, 2}, Grid{7, 5}, Grid{5, 9}, Grid{31, 23})),
                         GridCaseName);

// Every algorithm's maze is drawn by the same rules: the full grid, then each
// opening erased with its own stroke. The picture made in bands from the
// table must be that picture, whichever of the two cells opened a wall.
class EveryAlgorithmPicture : public testing::TestWithParam<Algorithm> {};

TEST_P(EveryAlgorithmPicture, BandsMatchTheDrawingOfItsOpenings) {
    const Algorithm algorithm = GetParam();
    // Width, height, columns, rows. The last gives 10 / 20 = 0 pixels of width to a cell, so the
    // bands must agree even where columns overlap.
    const maze::MazeParameters sizes[] = {{300, 200, 3, 2}, {205, 133, 20, 13}, {37, 61, 12, 20}, {10, 40, 20, 10}};
    for (const maze::MazeParameters& p : sizes) {
        SCOPED_TRACE(std::to_string(p.m_nWidth) + "x" + std::to_string(p.m_nHeight) + " px");
        const maze::MazePicture drawn =
            maze::MakeMazePicture(p, 24, platform::Rgb(240, 230, 200), [] { return 5u; }, {}, algorithm);
        ASSERT_EQ(drawn.result, maze::DrawResult::Done);
        const maze::CarveOutcome carved = maze::CarveGrid(algorithm, p.m_nCols, p.m_nRows, 5);
        ASSERT_EQ(carved.result, maze::CarveResult::Done);
        test_mazes::ExpectBandsDrawAs(maze::MazeBands(*carved.maze, p, platform::Rgb(240, 230, 200), 24), *drawn.raster, 24);
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, EveryAlgorithmPicture, testing::ValuesIn(AllAlgorithms()),
                         [](const testing::TestParamInfo<Algorithm>& info) { return AlgorithmTestName(info.param); });

// Progress comes about once per million cells joined, or once in a long
// random walk that joins none; the first answer of false stops the carving.
class EveryAlgorithmProgress : public testing::TestWithParam<Algorithm> {};

TEST_P(EveryAlgorithmProgress, StopsWhenAsked) {
    // 1024 x 1025 is 1,049,600 cells, just over the 2^20 = 1,048,576 at which progress is told. A
    // 1024 x 1024 grid joins only 1,048,575 and could finish without a call.
    const std::int32_t cols = 1024, rows = 1025;
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;
    const maze::CarveOutcome carved =
        maze::CarveGrid(GetParam(), cols, rows, 3, [&calls](std::int64_t done, std::int64_t total) {
            calls.emplace_back(done, total);
            return false;
        });
    EXPECT_EQ(carved.result, maze::CarveResult::Cancelled);
    // A cancelled carving hands back no maze, so a half-carved table can't be taken for a finished
    // one.
    EXPECT_FALSE(carved.maze);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, std::int64_t{cols} * rows);
    EXPECT_GT(calls[0].first, 0);
    // The call has to come while cells are still left, as otherwise there would be nothing to
    // cancel.
    EXPECT_LT(calls[0].first, calls[0].second);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, EveryAlgorithmProgress, testing::ValuesIn(AllAlgorithms()),
                         [](const testing::TestParamInfo<Algorithm>& info) { return AlgorithmTestName(info.param); });

// A row counted at once is told as cell by cell would tell it: at the same
// counts while rows are narrower than the stride of about a million, and
// only the last stride a row reaches when it is wider.
TEST(CarveTicker, CountsARowAtOnceAsCellByCell) {
    // Returns the counts at which progress was called, with cells added either a row at a time or
    // singly, so the two ways can be compared as lists.
    const auto told = [](std::int32_t width, bool byRow) {
        std::vector<std::int64_t> counts;
        const maze::CarveProgress progress = [&counts](std::int64_t done, std::int64_t) {
            counts.push_back(done);
            return true;
        };
        maze::carve::CarveTicker ticker(std::int64_t{1} << 23, progress);
        // Stops at the last whole row within five strides: for 4097 cells that is 1279 rows, or
        // 5,240,063 cells. The ticker's total of eight strides is never reached.
        for (std::int64_t joined = 0; joined + width <= (std::int64_t{5} << 20); joined += width) {
            if (byRow) {
                EXPECT_TRUE(ticker.TickMany(width));
            } else {
                for (std::int32_t k = 0; k < width; ++k) EXPECT_TRUE(ticker.Tick());
            }
        }
        return counts;
    };
    // The widest, one cell over a stride, still passes just one multiple in each of the four rows
    // that fit, so both ways agree there too.
    for (const std::int32_t width : {1, 1000, 4097, 1 << 20, (1 << 20) + 1})
        EXPECT_EQ(told(width, true), told(width, false)) << width << " cells a row";
    const std::int64_t mega = 1 << 20;
    // The first row ends at 2.5 strides and tells only 2, passing over 1; the second ends at 5 and
    // tells only 5, passing over 3 and 4.
    EXPECT_EQ(told(5 << 19, true), (std::vector<std::int64_t>{2 * mega, 5 * mega})) << "rows of 2.5 strides";
}

TEST(AlgorithmNames, AreFoundByNameAndUnknownNamesAreNot) {
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        EXPECT_EQ(maze::AlgorithmNamed(info.name), info.algorithm);
        EXPECT_NE(maze::AlgorithmNames().find(info.name), std::string::npos);
    }
    // Lookup is case-sensitive, and an unknown or empty name gives an empty optional rather than
    // falling back to the first algorithm.
    EXPECT_EQ(maze::AlgorithmNamed("Backtracker"), std::nullopt);
    EXPECT_EQ(maze::AlgorithmNamed(""), std::nullopt);
    EXPECT_EQ(maze::Algorithms().front().algorithm, Algorithm::Backtracker);
}

} // namespace
