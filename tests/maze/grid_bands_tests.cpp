/*
 * Tests the part of GridBands that is common to its drawing rules: handing out rows and columns of
 * a picture, and the list of colours. PlaceBands stands in for a real rule and fills each pixel
 * with a value computed from its position. The first test requests several cuts and recomputes
 * each byte, and the second compares the colours with quantised ones at three display depths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "maze/grid_bands.h"
#include "platform/raster/display_format.h"

namespace {

// A rule that writes each pixel's place into it, so that any part handed
// to the wrong rows, columns or bytes shows.
class PlaceBands : public maze::GridBands {
public:
    PlaceBands(maze::PictureSize size, int depth, std::optional<platform::ColorRef> solution)
        : GridBands(size, platform::Rgb(0x3C, 0x8A, 0xD1), depth, solution) {}

    // Values run from 1 to 251 and are never 0, the fill of the untouched bytes. Pixel (11, 3)
    // gives 1 + (77 + 39) % 251 = 117.
    static std::uint8_t PlaceOf(std::int64_t x, std::int64_t y) { return std::uint8_t(1 + (x * 7 + y * 13) % 251); }

protected:
    // bottom() is the last row of the part, while `right` is one past its last column. Row(y) is
    // indexed by the column in the whole picture, not by the distance from `left`.
    void Draw(const maze::BandPart& part) const override {
        for (std::int64_t y = part.top; y <= part.bottom(); ++y)
            for (std::int64_t x = part.left; x < part.right; ++x) part.Row(y)[x] = PlaceOf(x, y);
    }
};

TEST(GridBands, HandsItsRuleTheRowsAndColumnsAskedForAndNoByteBeyond) {
    const PlaceBands bands({37, 23}, 32, std::nullopt);
    // The whole picture, a single row, a block in the middle, the last pixel alone and the first
    // column alone.
    const struct Cut {
        std::int32_t top, count, left, columns;
    } cuts[] = {{0, 23, 0, 37}, {5, 1, 0, 37}, {3, 7, 11, 9}, {22, 1, 36, 1}, {0, 23, 0, 1}};
    constexpr std::uint8_t kUntouched = 0;
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(::testing::Message() << cut.top << "+" << cut.count << ", " << cut.left << "+" << cut.columns);
        // Rows farther apart than the part is wide, the bytes between left as they were.
        const std::size_t stride = std::size_t(cut.columns) + 5;
        std::vector<std::uint8_t> bytes(stride * std::size_t(cut.count), kUntouched);
        // Full-width cuts go through Produce and narrower ones through ProduceColumns, so both
        // entry points are held to the same bytes.
        if (cut.left == 0 && cut.columns == bands.width()) bands.Produce(cut.top, cut.count, bytes.data(), stride);
        else bands.ProduceColumns(cut.top, cut.count, cut.left, cut.columns, bytes.data(), stride);
        for (std::int32_t k = 0; k < cut.count; ++k)
            for (std::size_t i = 0; i < stride; ++i) {
                const std::uint8_t expected =
                    i < std::size_t(cut.columns) ? PlaceBands::PlaceOf(cut.left + std::int64_t(i), cut.top + k) : kUntouched;
                ASSERT_EQ(bytes[std::size_t(k) * stride + i], expected) << "row " << cut.top + k << ", byte " << i;
            }
    }
}

TEST(GridBands, ColoursAreWindowWallAndSolutionAtTheDisplaysDepth) {
    for (const int depth : {32, 16, 4}) {
        SCOPED_TRACE(depth);
        const platform::DisplayFormat format(depth);
        // By index: the window's colour, black walls, the solution's colour.
        const std::vector<platform::Pixel> expected{format.Quantize(0x3C8AD1), format.Quantize(0x000000),
                                                    format.Quantize(0x20C040)};
        const PlaceBands solved({10, 10}, depth, platform::Rgb(0x20, 0xC0, 0x40));
        EXPECT_TRUE(std::ranges::equal(solved.colors(), expected));
        // Without a solution colour the list must end after the walls: ranges::equal compares the
        // lengths too, so a spare third entry fails.
        const PlaceBands plain({10, 10}, depth, std::nullopt);
        EXPECT_TRUE(std::ranges::equal(plain.colors(), std::span(expected).first(2)));
    }
}

} // namespace
