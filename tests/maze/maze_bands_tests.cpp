#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "platform/raster/band_painter.h"

using maze::MazeParameters;

namespace {

struct BandCase {
    MazeParameters parameters;
    std::uint32_t seed;
    int depth;
    platform::ColorRef window;
};

std::ostream& operator<<(std::ostream& out, const BandCase& c) {
    return out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, " << c.parameters.m_nCols << "x"
               << c.parameters.m_nRows << " cells, seed " << c.seed << ", depth " << c.depth << ", window " << std::hex
               << c.window << std::dec;
}

// The picture made the long way, line by line and stroke by stroke.
maze::MazePicture Drawn(const BandCase& c) {
    return maze::MakeMazePicture(c.parameters, c.depth, c.window, [&c] { return c.seed; });
}

maze::CarvedMaze Carved(const BandCase& c) {
    maze::CarveOutcome outcome = maze::Carve(c.parameters.m_nCols, c.parameters.m_nRows, c.seed);
    EXPECT_EQ(outcome.result, maze::CarveResult::Done);
    return std::move(*outcome.maze);
}

// Counts the pixels that differ and names the first few.
int Differences(const platform::Raster& expected, const platform::Raster& actual) {
    int differences = 0;
    for (std::int32_t y = 0; y < expected.height(); ++y)
        for (std::int32_t x = 0; x < expected.width(); ++x)
            if (expected.At(x, y) != actual.At(x, y) && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): drawn " << std::hex << expected.At(x, y)
                              << ", made " << actual.At(x, y);
    return differences;
}

class MazeBandsMatchDrawing : public testing::TestWithParam<BandCase> {};

TEST_P(MazeBandsMatchDrawing, PixelForPixel) {
    const BandCase& c = GetParam();
    const maze::MazePicture drawn = Drawn(c);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    const maze::CarvedMaze carved = Carved(c);
    const maze::MazeBands bands(carved, c.parameters, c.window, c.depth);
    ASSERT_EQ(bands.width(), drawn.raster->width());
    ASSERT_EQ(bands.height(), drawn.raster->height());
    auto made = platform::Raster::Create(bands.width(), bands.height(), c.depth);
    ASSERT_TRUE(made);
    ASSERT_TRUE(platform::PaintBands(bands, *made));
    EXPECT_EQ(Differences(*drawn.raster, *made), 0);
}

// Bands cut anywhere give the same rows as one band over the whole picture.
TEST_P(MazeBandsMatchDrawing, AnyBandCutGivesTheSameRows) {
    const BandCase& c = GetParam();
    const maze::CarvedMaze carved = Carved(c);
    const maze::MazeBands bands(carved, c.parameters, c.window, c.depth);
    const auto width = static_cast<std::size_t>(bands.width());
    std::vector<std::uint8_t> whole(width * bands.height()), cut(whole.size());
    bands.Produce(0, bands.height(), whole.data(), width);
    std::int32_t top = 0, count = 1;
    while (top < bands.height()) {
        count = std::min(count, bands.height() - top);
        bands.Produce(top, count, cut.data() + top * width, width);
        top += count;
        count = count * 3 % 17 + 1;
    }
    EXPECT_TRUE(whole == cut);
}

constexpr platform::ColorRef kWhite = platform::kWhite;
constexpr platform::ColorRef kTeal = platform::Rgb(0, 128, 128);
constexpr platform::ColorRef kOdd = platform::Rgb(201, 77, 13);

INSTANTIATE_TEST_SUITE_P(
    Cases, MazeBandsMatchDrawing,
    testing::Values(BandCase{{300, 200, 3, 2}, 1, 32, kWhite},        // the known small maze
                    BandCase{{1000, 1000, 100, 100}, 5, 32, kWhite},  // the default maze
                    BandCase{{1000, 1000, 3, 7}, 11, 24, kTeal},      // remainders right and below
                    BandCase{{97, 61, 10, 6}, 2, 16, kOdd},           // remainders, 5-6-5 rounding
                    BandCase{{40, 40, 20, 20}, 3, 15, kOdd},          // two-pixel cells
                    BandCase{{20, 30, 20, 30}, 4, 8, kTeal},          // one-pixel cells: only lattice rows
                    BandCase{{45, 20, 15, 20}, 6, 4, kOdd},           // three wide, one high
                    BandCase{{20, 45, 20, 15}, 7, 1, kTeal},          // one wide, three high
                    BandCase{{500, 30, 50, 1}, 8, 32, kWhite},        // one row
                    BandCase{{30, 500, 1, 50}, 9, 32, kWhite},        // one column
                    BandCase{{1, 1, 1, 1}, 1, 24, kWhite},            // one cell of one pixel
                    BandCase{{0, 0, 1, 1}, 1, 32, kWhite},            // no size at all
                    BandCase{{5, 200, 40, 20}, 12, 32, kOdd},         // cells zero pixels wide
                    BandCase{{5, 200, 40, 1}, 12, 8, kOdd},           // zero wide, one row
                    BandCase{{1, 60, 2, 6}, 21, 32, kWhite},          // zero wide, few openings a row
                    BandCase{{1, 90, 3, 9}, 22, 32, kWhite},
                    BandCase{{200, 5, 20, 40}, 13, 32, kTeal},        // cells zero pixels high
                    BandCase{{60, 1, 6, 2}, 23, 32, kWhite},          // zero high, few openings a column
                    BandCase{{90, 1, 9, 3}, 24, 32, kWhite},
                    BandCase{{200, 5, 1, 40}, 13, 4, kTeal},          // zero high, one column
                    BandCase{{3, 4, 9, 8}, 14, 32, kWhite},           // zero wide and high
                    BandCase{{640, 480, 64, 48}, 15, 32, platform::kBlack}));  // black window: one colour

} // namespace

TEST(CarvedMaze, TableSaysWhatTheOpeningsSaid) {
    const std::int32_t cols = 23, rows = 17;
    std::vector<maze::WallOpening> openings;
    ASSERT_EQ(maze::CarveMaze(cols, rows, 77, [&](const maze::WallOpening& o) { openings.push_back(o); }),
              maze::CarveResult::Done);
    maze::CarveOutcome outcome = maze::Carve(cols, rows, 77);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& carved = *outcome.maze;
    EXPECT_EQ(carved.EnteredBy(0), maze::CarvedMaze::kStart);
    int open = 0;
    for (std::int32_t cell = 0; cell < cols * rows; ++cell) {
        for (auto side : {maze::Direction::Up, maze::Direction::Down, maze::Direction::Left, maze::Direction::Right}) {
            const bool reported = std::any_of(openings.begin(), openings.end(), [&](const maze::WallOpening& o) {
                return (o.cell == cell && o.direction == side) ||
                       (o.cell == carved.Neighbour(cell, side) && o.direction == maze::Opposite(side));
            });
            ASSERT_EQ(carved.IsOpen(cell, side), reported) << "cell " << cell;
            if (!reported) continue;
            ++open;
            const maze::WallOpening opening = carved.OpeningOf(cell, side);
            EXPECT_NE(std::find(openings.begin(), openings.end(), opening), openings.end());
        }
    }
    EXPECT_EQ(open, 2 * (cols * rows - 1)) << "every opening is seen from both its cells";
}

TEST(CarvedMaze, ProgressIsToldAndCanStopTheCarving) {
    std::vector<std::int64_t> told;
    const maze::CarveOutcome done = maze::Carve(2000, 1100, 3, [&](std::int64_t entered, std::int64_t total) {
        EXPECT_EQ(total, 2'200'000);
        told.push_back(entered);
        return true;
    });
    EXPECT_EQ(done.result, maze::CarveResult::Done);
    EXPECT_EQ(told, (std::vector<std::int64_t>{1 + (1 << 20), 1 + (2 << 20)}));

    const maze::CarveOutcome stopped = maze::Carve(2000, 1100, 3, [](std::int64_t, std::int64_t) { return false; });
    EXPECT_EQ(stopped.result, maze::CarveResult::Cancelled);
    EXPECT_FALSE(stopped.maze);
}

TEST(CarvedMaze, RefusesGridsItCannotHold) {
    for (auto [cols, rows] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{65536, 32768}}) {
        EXPECT_FALSE(maze::CarvedMaze::Allocate(cols, rows));
        EXPECT_EQ(maze::Carve(cols, rows, 1).result, maze::CarveResult::BadGrid);
    }
}
