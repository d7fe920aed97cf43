/*
 * Holds the picture MazeBands makes row by row to the one drawn with strokes, and the carved table
 * behind it to the openings the carving reports. The parameterised tests carve the same maze from
 * a case's seed for both pictures, then compare pixels, cut the rows and columns in different
 * ways, and add doors and a solution. The tests after them check the carving's progress and
 * limits, and single pixels of a small maze worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "maze/solution_path.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/surface.h"

using maze::MazeParameters;

namespace {

// One picture to make: its size and grid, the seed of its maze, the colour depth in bits, and the
// window colour that serves as background.
struct BandCase {
    MazeParameters parameters;
    std::uint32_t seed;
    int depth;
    platform::ColorRef window;
};

// Colours read best in hex; the stream is set back to decimal so that numbers printed after the
// case are not shown in hex.
std::ostream& operator<<(std::ostream& out, const BandCase& c) {
    return out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, " << c.parameters.m_nCols << "x"
               << c.parameters.m_nRows << " cells, seed " << c.seed << ", depth " << c.depth << ", window " << std::hex
               << c.window << std::dec;
}

// The picture made the long way, line by line and stroke by stroke.
maze::MazePicture Drawn(const BandCase& c) {
    // The seed source returns the case's own seed, so the drawn maze is the one Carved gives for
    // the same case.
    return maze::MakeMazePicture(c.parameters, c.depth, c.window, [&c] { return c.seed; });
}

// The same maze as a table, ready for MazeBands. EXPECT is used because GoogleTest's ASSERT macros
// return without a value and so fit only void functions.
maze::CarvedMaze Carved(const BandCase& c) {
    maze::CarveOutcome outcome = maze::Carve(c.parameters.m_nCols, c.parameters.m_nRows, c.seed);
    EXPECT_EQ(outcome.result, maze::CarveResult::Done);
    return std::move(*outcome.maze);
}

// Counts the pixels that differ and names the first few.
int Differences(const platform::Raster& expected, const platform::Raster& actual) {
    // Walks the size of the expected raster, so the actual one must be at least as large. The
    // count rises for every differing pixel, while only the first five are described.
    int differences = 0;
    for (std::int32_t y = 0; y < expected.height(); ++y)
        for (std::int32_t x = 0; x < expected.width(); ++x)
            if (expected.At(x, y) != actual.At(x, y) && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): drawn " << std::hex << expected.At(x, y)
                              << ", made " << actual.At(x, y);
    return differences;
}

class MazeBandsMatchDrawing : public testing::TestWithParam<BandCase> {};

// The reference test: no doors and no solution, just walls on background.
TEST_P(MazeBandsMatchDrawing, PixelForPixel) {
    const BandCase& c = GetParam();
    const maze::MazePicture drawn = Drawn(c);
    ASSERT_EQ(drawn.result, maze::DrawResult::Done);
    const maze::CarvedMaze carved = Carved(c);
    const maze::MazeBands bands(carved, c.parameters, c.window, c.depth);
    // Sizes come first, since Differences reads both rasters at the same coordinates.
    ASSERT_EQ(bands.width(), drawn.raster->width());
    ASSERT_EQ(bands.height(), drawn.raster->height());
    // The raster has the depth of the drawn one, so colours that a low depth can't hold are
    // rounded in both pictures before they are compared.
    auto made = platform::Raster::Create(bands.width(), bands.height(), c.depth);
    ASSERT_TRUE(made);
    ASSERT_TRUE(platform::PaintBands(bands, *made));
    EXPECT_EQ(Differences(*drawn.raster, *made), 0);
}

// Bands cut anywhere give the same rows as one band over the whole picture.
TEST_P(MazeBandsMatchDrawing, AnyBandCutGivesTheSameRows) {
    // Checks that Produce depends only on the rows asked for and not on where an earlier band
    // ended.
    const BandCase& c = GetParam();
    const maze::CarvedMaze carved = Carved(c);
    const maze::MazeBands bands(carved, c.parameters, c.window, c.depth);
    const auto width = static_cast<std::size_t>(bands.width());
    std::vector<std::uint8_t> whole(width * bands.height()), cut(whole.size());
    bands.Produce(0, bands.height(), whole.data(), width);
    std::int32_t top = 0, count = 1;
    while (top < bands.height()) {
        // Only the last band can be shortened here, so the sequence of heights below is not
        // disturbed before the picture ends.
        count = std::min(count, bands.height() - top);
        bands.Produce(top, count, cut.data() + top * width, width);
        top += count;
        // Gives heights from 1 to 17 in a scattered order: 1, 4, 13, 6, 2, 7, 5, 16 and so on. The
        // + 1 keeps the height above 0, without which the loop would not advance.
        count = count * 3 % 17 + 1;
    }
    EXPECT_TRUE(whole == cut);
}

// The doors' reference: the drawn maze with each door's stroke erased the way
// the carving erases its cell's opening on that side, start pixel painted,
// end pixel not.
void EraseDoorStrokes(platform::Raster& raster, const BandCase& c, const maze::Doors& doors) {
    // Whole-number division, so pixels left over at the right and bottom belong to no cell: 97
    // pixels over 10 columns give cells of 9 and leave 7.
    const std::int32_t cellW = c.parameters.m_nWidth / c.parameters.m_nCols;
    const std::int32_t cellH = c.parameters.m_nHeight / c.parameters.m_nRows;
    // Lattice points, where walls meet: x(i) is the left edge of column i, and x(cols) the right
    // edge of the maze.
    const auto x = [&](std::int32_t i) { return maze::kMargin + i * cellW; };
    const auto y = [&](std::int32_t j) { return maze::kMargin + j * cellH; };
    platform::Surface surface(c.depth);
    platform::Raster* initial = surface.SelectRaster(&raster);
    // Erasing is drawing in the window colour, which is the picture's background.
    const platform::Pen erase{c.window};
    const platform::Pen* kept = surface.SelectPen(&erase);
    // Either door may be missing, and a missing one leaves its wall as drawn.
    for (const auto& door : {doors.entrance, doors.exit}) {
        if (!door) continue;
        const std::int32_t i = door->index;
        switch (door->side) {
        // The four strokes run clockwise round the maze: right along the top, down the right side,
        // left along the bottom, up the left side. The direction matters because the start pixel
        // is erased and the end pixel stays, so drawing one the other way would shift the gap by a
        // pixel.
        case maze::Side::Top: surface.MoveTo(x(i), y(0)), surface.LineTo(x(i + 1), y(0)); break;
        case maze::Side::Bottom:
            // In a maze 300 pixels wide with 3 columns and a margin of 15, door 2 runs from x =
            // 315 to 215: pixels 315 down to 216 are erased and 215 stays wall.
            surface.MoveTo(x(i + 1), y(c.parameters.m_nRows)), surface.LineTo(x(i), y(c.parameters.m_nRows));
            break;
        case maze::Side::Left: surface.MoveTo(x(0), y(i + 1)), surface.LineTo(x(0), y(i)); break;
        case maze::Side::Right:
            surface.MoveTo(x(c.parameters.m_nCols), y(i)), surface.LineTo(x(c.parameters.m_nCols), y(i + 1));
            break;
        }
    }
    // Puts back the pen and raster that were selected at first, so the surface no longer uses the
    // local pen when it goes out of scope.
    surface.SelectPen(kept);
    surface.SelectRaster(initial);
}

// Doors on all four sides, at the first and the last border cell.
std::vector<maze::Doors> DoorPairs(const MazeParameters& p) {
    using maze::Door;
    using maze::Side;
    // The eight doors cover the first and last cell of each side once. Other tests pick pairs 1
    // and 3 by position, so reordering the list changes what they check.
    return {{Door{Side::Top, p.m_nCols - 1}, Door{Side::Bottom, 0}},
            {Door{Side::Left, p.m_nRows - 1}, Door{Side::Right, 0}},
            {Door{Side::Top, 0}, Door{Side::Right, p.m_nRows - 1}},
            {Door{Side::Left, 0}, Door{Side::Bottom, p.m_nCols - 1}}};
}

// The doors MazeBands leaves open must match the erased strokes to the pixel, including which
// lattice point at either end of the gap is cleared.
TEST_P(MazeBandsMatchDrawing, DoorsAreErasedWithTheirCellsOwnStroke) {
    const BandCase& c = GetParam();
    const maze::CarvedMaze carved = Carved(c);
    for (const maze::Doors& doors : DoorPairs(c.parameters)) {
        // Drawn afresh for each pair, because EraseDoorStrokes changes the raster and the gaps of
        // one pair would remain for the next.
        maze::MazePicture drawn = Drawn(c);
        ASSERT_EQ(drawn.result, maze::DrawResult::Done);
        EraseDoorStrokes(*drawn.raster, c, doors);
        const maze::MazeBands bands(carved, c.parameters, c.window, c.depth, maze::MazeMarks{doors, {}});
        auto made = platform::Raster::Create(bands.width(), bands.height(), c.depth);
        ASSERT_TRUE(made);
        ASSERT_TRUE(platform::PaintBands(bands, *made));
        EXPECT_EQ(Differences(*drawn.raster, *made), 0)
            << maze::NameOf(doors.entrance->side) << " and " << maze::NameOf(doors.exit->side);
    }
}

// The whole picture in one band, one colour index per pixel; pixel (x, y) is at y * width + x.
std::vector<std::uint8_t> Indices(const maze::MazeBands& bands) {
    const auto width = static_cast<std::size_t>(bands.width());
    std::vector<std::uint8_t> indices(width * bands.height());
    bands.Produce(0, bands.height(), indices.data(), width);
    return indices;
}

// The solution adds its colour over background pixels only, inside the
// rectangles of the path's cells (walls included, where they are open and
// where the doors are), through the middle of every path cell and of no
// other, and leaves every other pixel as the doors alone leave it.
TEST_P(MazeBandsMatchDrawing, SolutionCoversThePathCellsOnlyAndNoWall) {
    // Compares two pictures that differ only in the solution. They are compared by index and not
    // by colour, so the test also works for a black window, where walls and background look alike.
    const BandCase& c = GetParam();
    const maze::CarvedMaze carved = Carved(c);
    const MazeParameters& p = c.parameters;
    const std::int64_t cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    // Once without doors, where Solve still has to find a path, and once with doors on the left
    // and right sides.
    for (const maze::Doors& doors : {maze::Doors{}, DoorPairs(p)[1]}) {
        const maze::Solution solution = maze::Solve(carved, doors);
        ASSERT_EQ(solution.result, maze::SolveResult::Found);
        const maze::MazeBands plain(carved, p, c.window, c.depth, maze::MazeMarks{doors, {}});
        const maze::MazeBands solved(carved, p, c.window, c.depth, maze::MazeMarks{doors, solution.cells});
        const std::vector<std::uint8_t> before = Indices(plain), after = Indices(solved);
        std::vector<bool> onPath(static_cast<std::size_t>(carved.cellCount()), false);
        for (std::int32_t cell : solution.cells) onPath[cell] = true;
        // The cells whose closed rectangle holds pixel (x, y).
        const auto onPathAt = [&](std::int64_t x, std::int64_t y) {
            // Both bounds are inclusive, so a wall pixel belongs to the cells on either side of
            // it. With a margin of 15 and cells of 100 pixels, x = 115 lies in column 0 (15 to
            // 115) and column 1 (115 to 215), and one of them on the path is enough.
            for (std::int64_t r = 0; r < p.m_nRows; ++r) {
                if (y < maze::kMargin + r * cellH || y > maze::kMargin + (r + 1) * cellH) continue;
                for (std::int64_t col = 0; col < p.m_nCols; ++col)
                    if (x >= maze::kMargin + col * cellW && x <= maze::kMargin + (col + 1) * cellW &&
                        onPath[r * p.m_nCols + col])
                        return true;
            }
            return false;
        };
        // A cell of one pixel or none has no room between its walls for a line, so the solution is
        // left out and its colour is not added to the palette.
        const bool drawn = cellW >= 2 && cellH >= 2;
        EXPECT_EQ(solved.colors().size(), drawn ? 3u : 2u);
        int wrong = 0;
        for (std::int64_t y = 0; y < plain.height(); ++y) {
            for (std::int64_t x = 0; x < plain.width(); ++x) {
                const std::size_t at = static_cast<std::size_t>(y * plain.width() + x);
                if (after[at] == before[at]) continue;
                // A changed pixel is right only if all three hold: it was background, so no wall
                // is painted over; it became the solution's colour; and a path cell holds it.
                const bool fine = before[at] == maze::MazeBands::kBackground &&
                                  after[at] == maze::MazeBands::kSolution && onPathAt(x, y);
                if (!fine && ++wrong <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") became " << int(after[at]);
            }
        }
        EXPECT_EQ(wrong, 0);
        if (!drawn) continue;
        // The loop above finds pixels that should not have changed; this one finds path cells the
        // line misses.
        for (std::int64_t cell = 0; cell < carved.cellCount(); ++cell) {
            const std::int64_t r = cell / p.m_nCols, col = cell % p.m_nCols;
            // In a cell of two pixels the offset is 2 / 2 = 1, the one column between its walls;
            // in a cell of 100 it is 50.
            const std::int64_t x = maze::kMargin + col * cellW + cellW / 2;
            const std::int64_t y = maze::kMargin + r * cellH + cellH / 2;
            // The equality works both ways: a path cell must have the colour in its middle, and
            // any other cell must not.
            EXPECT_EQ(after[static_cast<std::size_t>(y * plain.width() + x)] == maze::MazeBands::kSolution,
                      bool(onPath[cell]))
                << "middle of cell " << cell;
        }
    }
}

// Rows made in parts of any width, with doors and the solution, are the
// rows made whole: every column on its own, a few at a time, or all but one.
TEST_P(MazeBandsMatchDrawing, AnyColumnCutGivesTheSameRows) {
    // Like the band test, but the rows are cut across as well, so a line, door or wall that
    // crosses a cut has to continue in the next part.
    const BandCase& c = GetParam();
    const maze::CarvedMaze carved = Carved(c);
    const maze::Doors doors = DoorPairs(c.parameters)[3];
    const maze::Solution solution = maze::Solve(carved, doors);
    ASSERT_EQ(solution.result, maze::SolveResult::Found);
    const maze::MazeBands bands(carved, c.parameters, c.window, c.depth, maze::MazeMarks{doors, solution.cells});
    const std::vector<std::uint8_t> whole = Indices(bands);
    const std::int32_t width = bands.width(), height = bands.height();
    constexpr std::int32_t kBandRows = 5;
    // Width - 1 leaves a last part of a single column.
    for (const std::int32_t columns : {1, 2, 7, 64, width - 1}) {
        // A width of 0 would keep the loop over left from advancing.
        if (columns < 1) continue;
        // The filler is no index of the palette, which has at most three colours, so a pixel that
        // no part writes makes the comparison fail.
        std::vector<std::uint8_t> cut(whole.size(), 0xEE);
        for (std::int32_t top = 0; top < height; top += kBandRows) {
            const std::int32_t count = std::min(kBandRows, height - top);
            for (std::int32_t left = 0; left < width; left += columns) {
                // Each part is written straight to its place in the full picture: the pointer is
                // its top left pixel, and the stride is the whole width rather than the part's.
                bands.ProduceColumns(top, count, left, std::min(columns, width - left),
                                     cut.data() + std::size_t(top) * width + left, std::size_t(width));
            }
        }
        EXPECT_TRUE(cut == whole) << "parts of " << columns << " columns";
    }
}

constexpr platform::ColorRef kWhite = platform::kWhite;
constexpr platform::ColorRef kTeal = platform::Rgb(0, 128, 128);
// Red 201 and blue 13 can't be kept exactly in five bits, so rounding at depths 15 and 16 shows.
constexpr platform::ColorRef kOdd = platform::Rgb(201, 77, 13);

// Each case runs through all the TEST_P tests above. The first four numbers are width, height,
// columns and rows, and the cell size is their quotient: {5, 200, 40, 20} has cells 5 / 40 = 0
// pixels wide and 200 / 20 = 10 high.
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

// CarveMaze reports openings one by one while Carve keeps them in a table; with the same seed the
// two must describe the same maze.
TEST(CarvedMaze, TableSaysWhatTheOpeningsSaid) {
    const std::int32_t cols = 23, rows = 17;
    std::vector<maze::WallOpening> openings;
    ASSERT_EQ(maze::CarveMaze(cols, rows, 77, [&](const maze::WallOpening& o) { openings.push_back(o); }),
              maze::CarveResult::Done);
    maze::CarveOutcome outcome = maze::Carve(cols, rows, 77);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& carved = *outcome.maze;
    // Cell 0 is where the carving starts, so no opening leads into it and it has a mark of its
    // own.
    EXPECT_EQ(carved.EnteredBy(0), maze::CarvedMaze::kStart);
    int open = 0;
    for (std::int32_t cell = 0; cell < cols * rows; ++cell) {
        for (auto side : {maze::Direction::Up, maze::Direction::Down, maze::Direction::Left, maze::Direction::Right}) {
            // An opening is reported once, from the cell it was carved from, so a side also counts
            // as open if the neighbour reported the opposite side.
            const bool reported = std::any_of(openings.begin(), openings.end(), [&](const maze::WallOpening& o) {
                return (o.cell == cell && o.direction == side) ||
                       (o.cell == carved.Neighbour(cell, side) && o.direction == maze::Opposite(side));
            });
            ASSERT_EQ(carved.IsOpen(cell, side), reported) << "cell " << cell;
            if (!reported) continue;
            ++open;
            // Whichever of the two cells is asked, the opening must come back as it was reported,
            // with the original cell and direction.
            const maze::WallOpening opening = carved.OpeningOf(cell, side);
            EXPECT_NE(std::find(openings.begin(), openings.end(), opening), openings.end());
        }
    }
    // Joining 23 * 17 = 391 cells without loops takes 390 openings, so 780 open sides are counted.
    EXPECT_EQ(open, 2 * (cols * rows - 1)) << "every opening is seen from both its cells";
}

// Progress is told after every 1 << 20 cells entered beyond the first: at 1048577 and 2097153 of
// 2200000. The next step would lie past the end, and there is no extra call when the carving is
// done.
TEST(CarvedMaze, ProgressIsToldAndCanStopTheCarving) {
    std::vector<std::int64_t> told;
    const maze::CarveOutcome done = maze::Carve(2000, 1100, 3, [&](std::int64_t entered, std::int64_t total) {
        EXPECT_EQ(total, 2'200'000);
        told.push_back(entered);
        return true;
    });
    EXPECT_EQ(done.result, maze::CarveResult::Done);
    EXPECT_EQ(told, (std::vector<std::int64_t>{1 + (1 << 20), 1 + (2 << 20)}));

    // The first false ends the carving, and the outcome then holds no half-carved maze.
    const maze::CarveOutcome stopped = maze::Carve(2000, 1100, 3, [](std::int64_t, std::int64_t) { return false; });
    EXPECT_EQ(stopped.result, maze::CarveResult::Cancelled);
    EXPECT_FALSE(stopped.maze);
}

// No columns, no rows, and 65536 * 32768 = 2^31 cells, one more than a signed 32-bit cell number
// can count.
TEST(CarvedMaze, RefusesGridsItCannotHold) {
    for (auto [cols, rows] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{65536, 32768}}) {
        EXPECT_FALSE(maze::CarvedMaze::Allocate(cols, rows));
        EXPECT_EQ(maze::Carve(cols, rows, 1).result, maze::CarveResult::BadGrid);
    }
}

// The known 3 × 2 maze of seed 1 (openings 0 Down, 3 Right, 4 Right, 5 Up,
// 2 Left) with its entrance at top:0 and its exit at bottom:2: the path is
// cells 0, 3, 4, 5, the cells are 100 pixels, so the line is 33 wide, on
// pixels 34..66 of each cell.
TEST(MazeMarks, DoorsAndSolutionOfTheKnownSmallMaze) {
    const MazeParameters p{300, 200, 3, 2};
    const maze::CarveOutcome outcome = maze::Carve(3, 2, 1);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::Doors doors{maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 2}};
    const maze::Solution solution = maze::Solve(*outcome.maze, doors);
    EXPECT_EQ(solution.cells, (std::vector<std::int32_t>{0, 3, 4, 5}));
    const maze::MazeBands bands(*outcome.maze, p, kWhite, 32, maze::MazeMarks{doors, solution.cells});
    // Background, wall and solution. The marks name no colour for the line, so the next check is
    // on the default.
    ASSERT_EQ(bands.colors().size(), 3u);
    EXPECT_EQ(bands.colors()[maze::MazeBands::kSolution], 0xFF0000u);
    const std::vector<std::uint8_t> indices = Indices(bands);
    constexpr std::uint8_t B = maze::MazeBands::kBackground, W = maze::MazeBands::kWall, S = maze::MazeBands::kSolution;
    struct Spot {
        int x, y;
        std::uint8_t index;
        const char* what;
    };
    // Cell 0 starts at the margin, 15, so its line covers 15 + 34 = 49 to 15 + 66 = 81. Cell row 1
    // starts at 115, which puts the line there on rows 149 to 181. Most spots come in pairs on
    // either side of such an edge, so a shift of one pixel fails.
    const Spot spots[] = {
        {15, 15, B, "the top door's stroke paints its start point"},
        {114, 15, B, "... up to the next lattice point"},
        {115, 15, W, "which it leaves"},
        {215, 215, W, "the bottom door's stroke leaves its end point"},
        {216, 215, B, "and clears the rest"},
        {315, 215, B, "up to the corner, which is never drawn"},
        {48, 15, B, "the line is 33 pixels wide"},
        {49, 15, S, "and reaches through the entrance"},
        {81, 15, S, ""},
        {82, 15, B, ""},
        {65, 14, B, "but not into the margin"},
        {65, 115, S, "it crosses the open wall between cells 0 and 3"},
        {65, 181, S, "turns in cell 3"},
        {65, 182, B, "and goes no further down there"},
        {48, 165, B, ""},
        {115, 165, S, "crosses the open wall between cells 3 and 4"},
        {215, 165, S, "and between 4 and 5"},
        {281, 165, S, ""},
        {282, 165, B, ""},
        {265, 215, S, "and leaves through the exit"},
        {265, 216, B, ""},
        {165, 65, B, "cell 1 is not on the path"},
        {115, 65, W, "nor is the wall beside it"},
        {165, 148, B, "the line's first row in cell row 1 is 149"},
        {165, 149, S, ""},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(indices[static_cast<std::size_t>(spot.y * bands.width() + spot.x)], spot.index)
            << "(" << spot.x << ", " << spot.y << ") " << spot.what;
}
