/*
 * Checks the drawn maze pixel by pixel: the grid's place in the picture, the walls opened in it,
 * the colours at each depth and the refusal of bad parameters. Most tests go through Draw, which
 * makes a whole picture from a fixed seed. Those that watch the drawing itself select a raster
 * into a surface and call DrawMaze, so that they can look at the pixels part-way, follow the
 * openings or see that nothing was painted. The expected positions rest on a margin of 15 pixels
 * on each side and on cell sizes rounded down to whole pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "maze/carve_maze.h"
#include "maze/maze_picture.h"
#include "platform/raster/surface.h"

using maze::MazeParameters;
using platform::Pixel;

namespace {

constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;

// The seed is passed as a callable, because the drawing code asks for it itself; here it gives the
// same value however often it is called.
maze::MazePicture Draw(const MazeParameters& p, std::uint32_t seed, int depth = 32,
                       platform::ColorRef window = platform::kWhite) {
    return maze::MakeMazePicture(p, depth, window, [seed] { return seed; });
}

// The expected 300 × 200, 3 × 2, seed 1 picture, painted pixel by pixel from
// the grid and stroke rules rather than with lines.
std::vector<Pixel> ExpectedSmallPicture() {
    const int w = 330, h = 230;
    std::vector<Pixel> picture(w * h, kWhitePixel);
    auto set = [&](int x, int y, Pixel p) { picture[y * w + x] = p; };
    // Grid lines leave out their far end, stopping at 214 and 314. Point (315, 215) ends both a
    // vertical and a horizontal line, so neither paints it.
    for (int x : {15, 115, 215, 315})
        for (int y = 15; y <= 214; ++y) set(x, y, kBlackPixel);
    for (int y : {15, 115, 215})
        for (int x = 15; x <= 314; ++x) set(x, y, kBlackPixel);
    // An opening whitens 100 pixels, one end of the wall included and the other left out. This one
    // runs from 16 to 115: it takes the lattice point at x = 115 and leaves the one at x = 15
    // black. Which end is spared differs between the strokes below.
    for (int x = 16; x <= 115; ++x) set(x, 115, kWhitePixel);   // (0, Down)
    for (int y = 115; y <= 214; ++y) set(115, y, kWhitePixel);  // (3, Right)
    for (int y = 115; y <= 214; ++y) set(215, y, kWhitePixel);  // (4, Right)
    for (int x = 215; x <= 314; ++x) set(x, 115, kWhitePixel);  // (5, Up)
    for (int y = 16; y <= 115; ++y) set(215, y, kWhitePixel);   // (2, Left)
    return picture;
}

} // namespace

TEST(MazePicture, SmallMazeMatchesEveryPixel) {
    const maze::MazePicture drawn = Draw({300, 200, 3, 2}, 1);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    ASSERT_EQ(drawn.raster->width(), 330);
    ASSERT_EQ(drawn.raster->height(), 230);
    const std::vector<Pixel> expected = ExpectedSmallPicture();
    // Every differing pixel is counted, but only the first five are reported, which keeps a
    // shifted picture from flooding the log.
    int differences = 0;
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 330; ++x)
            if (drawn.raster->At(x, y) != expected[y * 330 + x] && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(drawn.raster->At(315, 215), kWhitePixel) << "the bottom-right lattice point is never painted";
}

TEST(MazePicture, DefaultMazeHasTenPixelCellsInA1030Picture) {
    const maze::MazePicture drawn = Draw({}, 5);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    EXPECT_EQ(drawn.raster->width(), 1030);
    EXPECT_EQ(drawn.raster->height(), 1030);
    // The outer walls are never opened: between lattice points they stay black.
    for (int i = 0; i < 100; ++i) {
        // The middle of a cell's side, from 20 for the first cell to 1010 for the last, clear of
        // the lattice points at 15, 25 and so on.
        const int mid = 15 + 10 * i + 5;
        EXPECT_EQ(drawn.raster->At(mid, 15), kBlackPixel);
        EXPECT_EQ(drawn.raster->At(mid, 1015), kBlackPixel);
        EXPECT_EQ(drawn.raster->At(15, mid), kBlackPixel);
        EXPECT_EQ(drawn.raster->At(1015, mid), kBlackPixel);
    }
    // The rows just above and just below the grid, whose lines lie at 15 and 1015.
    for (int d = 0; d < 1030; ++d) {
        EXPECT_EQ(drawn.raster->At(d, 14), kWhitePixel);
        EXPECT_EQ(drawn.raster->At(d, 1016), kWhitePixel);
    }
}

TEST(MazePicture, DroppedRemainderWidensTheBackgroundRightOfTheGrid) {
    // 1000 / 3 is 333, so the right line lies at 15 + 3 * 333 = 1014, while the picture keeps its
    // full 1030 pixels.
    const maze::MazePicture drawn = Draw({1000, 1000, 3, 100}, 8);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    EXPECT_EQ(drawn.raster->width(), 1030);
    int blackInRightLine = 0;
    for (int y = 15; y < 1015; ++y) {
        blackInRightLine += drawn.raster->At(1014, y) == kBlackPixel;
        for (int x = 1015; x < 1030; ++x) ASSERT_EQ(drawn.raster->At(x, y), kWhitePixel) << x << "," << y;
    }
    // Not all 1000 pixels need be black: an opening between two rows of the last column can whiten
    // the lattice point at its right end. There are 99 such places at most, which leaves 901.
    EXPECT_GT(blackInRightLine, 900) << "the grid's right line is at x = 1014";
}

TEST(MazePicture, CellsNarrowerThanAPixelCollapseOntoTheFirstLine) {
    // 2 / 5 rounds down to 0, so all six vertical lines fall on x = 15 and the horizontal ones
    // have no length.
    const maze::MazePicture drawn = Draw({2, 40, 5, 4}, 3);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    ASSERT_EQ(drawn.raster->width(), 32);
    for (int y = 0; y < drawn.raster->height(); ++y)
        for (int x = 0; x < 32; ++x) {
            if (x != 15) {
                ASSERT_EQ(drawn.raster->At(x, y), kWhitePixel) << x << "," << y;
            }
        }
}

TEST(MazePicture, SeedIsAskedOnceAfterTheGridIsDrawn) {
    const MazeParameters p{300, 200, 3, 2};
    auto raster = platform::Raster::Create(330, 230, 32);
    platform::Surface surface(32);
    // The surface draws into this raster by pointer, which lets the seed callback below read the
    // picture while it is being made.
    surface.SelectRaster(&*raster);
    int asked = 0;
    maze::DrawMaze(surface, p, platform::kWhite, [&] {
        ++asked;
        // Whole grid present, nothing carved yet: the wall below cell 0 is intact.
        EXPECT_EQ(raster->At(60, 115), kBlackPixel);
        EXPECT_EQ(raster->At(315, 214), kBlackPixel);
        return 1u;
    });
    EXPECT_EQ(asked, 1);
    // Seed 1 opens the wall below cell 0, so the same pixel that was black in the callback is
    // white afterwards.
    EXPECT_EQ(raster->At(60, 115), kWhitePixel);
}

TEST(MazePicture, ObserverSeesTheCarvingOrderAndThePenIsGivenBack) {
    const MazeParameters p{400, 300, 20, 15};
    auto raster = platform::Raster::Create(430, 330, 32);
    platform::Surface surface(32);
    surface.SelectRaster(&*raster);
    const platform::Pen mine{platform::Rgb(1, 2, 3)};
    surface.SelectPen(&mine);
    std::vector<maze::WallOpening> seen, carved;
    maze::DrawMaze(surface, p, platform::kWhite, [] { return 77u; }, [&](const maze::WallOpening& o) { seen.push_back(o); });
    maze::CarveMaze(20, 15, 77, [&](const maze::WallOpening& o) { carved.push_back(o); });
    EXPECT_EQ(seen, carved);
    // SelectPen returns the pen that was selected before, so this shows that drawing put the
    // caller's pen back.
    EXPECT_EQ(surface.SelectPen(&mine), &mine);
}

TEST(MazePicture, WindowColourIsShownAsTheDisplayShowsIt) {
    const platform::ColorRef window = platform::Rgb(200, 100, 50);
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        const maze::MazePicture drawn = Draw({100, 100, 10, 10}, 2, depth, window);
        ASSERT_EQ(drawn.result, maze::DrawResult::Done);
        // (3, 3) lies in the margin, where only the background shows. The expected colour goes
        // through the same depth's rounding, as few depths can hold it exactly.
        EXPECT_EQ(drawn.raster->At(3, 3), platform::DisplayFormat(depth).Quantize(platform::PixelOf(window)))
            << "depth " << depth;
        EXPECT_EQ(drawn.raster->At(15, 20), kBlackPixel) << "depth " << depth;
    }
}

TEST(MazePicture, SameSeedSamePicture) {
    const maze::MazePicture a = Draw({500, 300, 25, 15}, 1234);
    const maze::MazePicture b = Draw({500, 300, 25, 15}, 1234);
    // 530 and 330 are the 500 x 300 grid plus 30 for the margins.
    for (int y = 0; y < 330; ++y)
        ASSERT_TRUE(std::equal(a.raster->Row(y), a.raster->Row(y) + 530, b.raster->Row(y))) << "row " << y;
}

TEST(MazePicture, RefusedParametersDrawNothing) {
    struct Case {
        MazeParameters p;
        maze::ParameterError error;
    };
    // The margins add 30, so a width of 2147483618 would come to 2^31, one more than a signed
    // 32-bit number holds. 65536 x 32768 cells is 2^31 as well.
    const Case cases[] = {
        {{100, 100, 0, 10}, maze::ParameterError::NoColumns},
        {{100, 100, 10, -1}, maze::ParameterError::NoRows},
        {{-1, 100, 10, 10}, maze::ParameterError::NegativeWidth},
        {{100, -5, 10, 10}, maze::ParameterError::NegativeHeight},
        {{2147483618, 100, 10, 10}, maze::ParameterError::WidthTooLarge},
        {{100, 2147483647, 10, 10}, maze::ParameterError::HeightTooLarge},
        {{100, 100, 65536, 32768}, maze::ParameterError::TooManyCells},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maze::CheckParameters(c.p), c.error);
        auto raster = platform::Raster::Create(40, 40, 32);
        platform::Surface surface(32);
        surface.SelectRaster(&*raster);
        int asked = 0;
        EXPECT_EQ(maze::DrawMaze(surface, c.p, platform::kWhite, [&] { return ++asked, 1u; }),
                  maze::DrawResult::BadParameters);
        // Parameters are judged before the seed is asked for.
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(raster->At(20, 20), 0u) << "untouched";
    }
    EXPECT_EQ(maze::CheckParameters({0, 0, 1, 1}), maze::ParameterError::None);
    // The largest sizes that pass: 2147483617 + 30 is exactly 2^31 - 1, and 46340 squared is
    // 2147395600, just below it.
    EXPECT_EQ(maze::CheckParameters({2147483617, 2147483617, 46340, 46340}), maze::ParameterError::None);
}
