/*
 * Draws single lines through BandCanvas into small byte buffers and checks which bytes became
 * non-zero. One helper sets up the canvas over a chosen range of rows and columns, and another
 * turns a full-width buffer into a set of coordinates. The tests cover the geometry of thin lines
 * between rounded ends, then the row spans of square and disc brushes, and finally that a line cut
 * by a band, a column range or the canvas sides keeps the pixels of the uncut one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "shape/band_canvas.h"

namespace shape {
namespace {

constexpr std::int32_t kSize = 48;
using Pixels = std::set<std::pair<std::int64_t, std::int64_t>>;

// Rows top .. top + count − 1 of a `width`-wide canvas, one line drawn:
// columns left .. right − 1 of them (all when right is 0).
std::vector<std::uint8_t> Drawn(Point from, Point to, const Brush& brush, std::int32_t top = 0,
                                std::int32_t count = kSize, std::int32_t width = kSize, std::int32_t left = 0,
                                std::int32_t right = 0) {
    if (right == 0) right = width;
    // The buffer holds just the requested columns, so column x sits at x − left in its row:
    // columns 5 .. 17 give rows of 13 bytes.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(right - left) * count, 0);
    BandCanvas canvas(maze::BandPart{rows.data(), static_cast<std::size_t>(right - left), top, count, left, right});
    canvas.Line(from, to, brush, 1);
    return rows;
}

Pixels PixelsOf(const std::vector<std::uint8_t>& rows, std::int32_t width = kSize) {
    Pixels pixels;
    // Holds only for a buffer that starts at row 0 and column 0 and is `width` wide: index 100 at
    // width 48 is column 4, row 2.
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at] != 0) pixels.emplace(std::int64_t(at % width), std::int64_t(at / width));
    return pixels;
}

TEST(BandCanvas, LinesAreBresenhamsInEveryDirection) {
    const struct Row {
        Point from, to;
    } rows[] = {
        {{4, 4}, {40, 15}},  {{40, 15}, {4, 4}},  {{4, 40}, {40, 30}}, {{10, 2}, {20, 45}}, {{20, 45}, {10, 2}},
        {{30, 3}, {25, 44}}, {{3, 3}, {43, 43}},  {{43, 3}, {3, 43}},  {{5, 20}, {45, 20}}, {{20, 45}, {20, 5}},
        {{9, 9}, {9, 9}},    {{2.4, 3.6}, {30.5, 17.49}},             {{6, 6}, {40, 26}},  {{6, 26}, {40, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "(" << row.from.x << ", " << row.from.y << ") - (" << row.to.x << ", "
                                          << row.to.y << ")");
        const Pixels pixels = PixelsOf(Drawn(row.from, row.to, Brush::Square(1)));
        // Where the line passes exactly midway between two pixels either would be near enough, so
        // this also pins the choice to be independent of direction.
        EXPECT_EQ(pixels, PixelsOf(Drawn(row.to, row.from, Brush::Square(1)))) << "the same either way round";
        const std::int64_t x0 = NearestPixel(row.from.x), y0 = NearestPixel(row.from.y);
        const std::int64_t x1 = NearestPixel(row.to.x), y1 = NearestPixel(row.to.y);
        EXPECT_TRUE(pixels.count({x0, y0}) && pixels.count({x1, y1})) << "both ends";
        // From (4, 4) to (40, 15) dx is 36 and dy 11, so 37 pixels are expected; a line whose ends
        // coincide has 0 steps and one pixel.
        const std::int64_t dx = x1 - x0, dy = y1 - y0, steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(std::int64_t(pixels.size()), steps + 1) << "one pixel a step along the longer way";
        for (const auto& [x, y] : pixels) {
            // Along the shorter way, each pixel is the one nearest the line between the rounded ends.
            if (steps == 0) continue;
            // On that same line, x = 14 gives 4 + 10 · 11 / 36 ≈ 7.06, so y must be 7. Dividing by
            // the longer extent keeps the divisor from being 0 once steps is not 0, and the bound
            // includes 0.5 so that either pixel of a tie passes.
            if (std::abs(dx) >= std::abs(dy)) EXPECT_LE(std::abs(y0 + double(x - x0) * dy / dx - y), 0.5) << x;
            else EXPECT_LE(std::abs(x0 + double(y - y0) * dx / dy - x), 0.5) << y;
            // Looks for another pixel among the eight around this one; the pixel itself is
            // excluded, or the check would always hold. The single-point line never gets here, as
            // its only pixel has no neighbour.
            const bool joined = std::any_of(pixels.begin(), pixels.end(), [&](const auto& q) {
                return q != std::pair{x, y} && std::abs(q.first - x) <= 1 && std::abs(q.second - y) <= 1;
            });
            EXPECT_TRUE(joined) << "(" << x << ", " << y << ") alone";
        }
    }
}

TEST(BandCanvas, BrushesAreSquaresAndDiscsCentredOnThePixel) {
    const struct Row {
        Brush brush;
        // Offsets from the pixel the brush is centred on, both ends included. An even size has its
        // extra pixel above and to the left, so Square(2) covers −1 .. 0 each way.
        std::int64_t top, bottom;
        std::vector<std::pair<std::int64_t, std::int64_t>> spans;  // left, right from the top row down
    } rows[] = {
        {Brush::Square(1), 0, 0, {{0, 0}}},
        {Brush::Square(0), 0, 0, {{0, 0}}},
        {Brush::Square(2), -1, 0, {{-1, 0}, {-1, 0}}},
        {Brush::Square(3), -1, 1, {{-1, 1}, {-1, 1}, {-1, 1}}},
        {Brush::Disc(3), -1, 1, {{-1, 1}, {-1, 1}, {-1, 1}}},
        {Brush::Disc(4), -2, 1, {{-1, 0}, {-2, 1}, {-2, 1}, {-1, 0}}},
        {Brush::Disc(5), -2, 2, {{-1, 1}, {-2, 2}, {-2, 2}, {-2, 2}, {-1, 1}}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        // Fatal checks, so that the loop below asks RowSpan only for rows the brush has.
        ASSERT_EQ(row.brush.top(), row.top);
        ASSERT_EQ(row.brush.bottom(), row.bottom);
        for (std::int64_t dy = row.top; dy <= row.bottom; ++dy) {
            const Brush::Span& span = row.brush.RowSpan(dy);
            EXPECT_EQ(std::pair(span.left, span.right), row.spans[static_cast<std::size_t>(dy - row.top)]) << dy;
        }
    }
}

TEST(BandCanvas, ABandItsColumnsAndTheEdgesCutALineWithoutMovingIt) {
    const Brush brushes[] = {Brush::Square(1), Brush::Square(3), Brush::Disc(5)};
    // The first line crosses the left and right sides, the second the top and bottom; the third
    // lies wholly inside, and the last runs down column 47, where the thicker brushes hang over
    // the side.
    const struct Row {
        Point from, to;
    } lines[] = {{{-20, 5}, {60, 30}}, {{10, -8}, {30, 70}}, {{3, 3}, {44, 40}}, {{47, 10}, {47, 30}}};
    for (const Brush& brush : brushes) {
        for (const auto& line : lines) {
            // The whole line on a canvas wide enough for all of it, then cut.
            constexpr std::int32_t kWide = 200, kShift = 80;
            // A shift by whole pixels leaves the rounding alone. The first line then spans x 60 ..
            // 140, and even the 5-wide disc, reaching 2 further, stays within the 200 columns.
            const Point from{line.from.x + kShift, line.from.y}, to{line.to.x + kShift, line.to.y};
            const std::vector<std::uint8_t> wide = Drawn(from, to, brush, 0, kSize, kWide);
            const std::vector<std::uint8_t> whole = Drawn(line.from, line.to, brush);
            for (std::int32_t y = 0; y < kSize; ++y)
                for (std::int32_t x = 0; x < kSize; ++x)
                    ASSERT_EQ(whole[y * kSize + x], wide[y * kWide + x + kShift]) << x << ", " << y;
            for (const std::int32_t top : {0, 5, 17, 46}) {
                // The band from row 46 is cut to 2 rows so that it ends with the canvas.
                const std::int32_t count = std::min(3, kSize - top);
                const std::vector<std::uint8_t> band = Drawn(line.from, line.to, brush, top, count);
                // A band is as wide as the canvas, so it matches one unbroken run of the whole
                // picture: from row 5 that run starts at byte 240.
                EXPECT_TRUE(std::equal(band.begin(), band.end(), whole.begin() + top * kSize)) << "rows from " << top;
            }
            for (const auto& [left, right] : {std::pair{0, 7}, std::pair{5, 18}, std::pair{30, kSize}}) {
                const std::vector<std::uint8_t> part = Drawn(line.from, line.to, brush, 0, kSize, kSize, left, right);
                // The two buffers differ in row width: with columns 5 .. 17, the pixel at x = 7, y
                // = 2 is byte 28 of the part and byte 103 of the whole.
                for (std::int32_t y = 0; y < kSize; ++y)
                    for (std::int32_t x = left; x < right; ++x)
                        ASSERT_EQ(part[y * (right - left) + x - left], whole[y * kSize + x])
                            << "columns " << left << " .. " << right << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace shape
