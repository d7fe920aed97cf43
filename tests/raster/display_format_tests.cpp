/*
 * Checks how colours turn into what a display of a given depth shows, and the palettes behind the
 * shallow depths. Quantize is compared with fixed results, then applied to its own output. The
 * palettes are checked for size and for holding black and white.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/raster/display_format.h"

using platform::DisplayFormat;
using platform::Pixel;

TEST(DisplayFormat, ShowsColoursAsEachDepthCan) {
    struct Case {
        int depth;
        Pixel in;
        Pixel shown;
    };
    // At 16 bits, 0x80 keeps five bits in red and blue (16, widened to 0x84) but six in green (32,
    // widened to 0x82), hence 0x848284. At 15 bits all three keep five.
    const Case cases[] = {
        {32, 0x123456, 0x123456}, {24, 0xABCDEF, 0xABCDEF}, {40, 0x010203, 0x010203},
        {16, 0xFFFFFF, 0xFFFFFF}, {16, 0x000000, 0x000000}, {16, 0x808080, 0x848284},
        {15, 0x808080, 0x848484}, {8, 0xFFFFFF, 0xFFFFFF},  {8, 0x000000, 0x000000},
        {8, 0x340099, 0x330099},  {4, 0xBEC3BC, 0xC0C0C0}, {4, 0x7F0000, 0x800000},
        {1, 0x646464, 0x000000},  {1, 0xC8C8C8, 0xFFFFFF}, {0, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayFormat(c.depth).Quantize(c.in), c.shown) << "depth " << c.depth << " colour " << std::hex << c.in;
    }
}

TEST(DisplayFormat, ShownColoursAreStable) {
    for (int depth : {1, 4, 8, 15, 16, 24, 32}) {
        const DisplayFormat format(depth);
        for (Pixel color : {0x000000u, 0xFFFFFFu, 0x123456u, 0xF0E0D0u, 0x7F7F7Fu}) {
            const Pixel shown = format.Quantize(color);
            EXPECT_EQ(format.Quantize(shown), shown) << "depth " << depth;
        }
    }
}

TEST(DisplayFormat, PalettesHoldBlackAndWhiteAndHaveTheirSizes) {
    struct Case {
        int bits;
        std::size_t entries;
    };
    for (const Case c : {Case{1, 2}, Case{4, 16}, Case{8, 256}}) {
        const auto palette = platform::PaletteForBits(c.bits);
        ASSERT_EQ(palette.size(), c.entries);
        // The set serves only for lookup; repeated entries would pass unnoticed, as the size is
        // taken from the palette itself.
        const std::set<Pixel> colours(palette.begin(), palette.end());
        EXPECT_TRUE(colours.count(0x000000));
        EXPECT_TRUE(colours.count(0xFFFFFF));
    }
    EXPECT_EQ(DisplayFormat(8).palette().size(), 256u);
    EXPECT_TRUE(DisplayFormat(16).palette().empty());
}
