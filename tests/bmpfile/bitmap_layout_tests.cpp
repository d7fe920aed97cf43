/*
 * Checks the sizes worked out for a bitmap file from width, height and display depth against fixed
 * figures, then the limits beyond which no layout is given.
 */
#include <gtest/gtest.h>

#include "bmpfile/bitmap_layout.h"

TEST(BitmapLayout, SizesFollowTheDisplayDepth) {
    struct Case {
        std::int32_t w, h;
        int depth;
        int bits;
        std::int32_t table, row, image, offset, file;
    };
    // Rows are padded to a multiple of four bytes: 31 pixels at 24 bits take 93 bytes, stored as
    // 96, and 31 such rows make 2976, or 3030 with the 54 bytes before them. Depths 15 and 16 are
    // stored as 24 bits, and 48 as 32.
    const Case cases[] = {
        {1030, 1030, 32, 32, 0, 4120, 4243600, 54, 4243654},
        {1030, 1030, 24, 24, 0, 3092, 3184760, 54, 3184814},
        {1030, 1030, 16, 24, 0, 3092, 3184760, 54, 3184814},
        {1030, 1030, 15, 24, 0, 3092, 3184760, 54, 3184814},
        {1030, 1030, 8, 8, 1024, 1032, 1062960, 1078, 1064038},
        {1030, 1030, 4, 4, 64, 516, 531480, 118, 531598},
        {1030, 1030, 1, 1, 8, 132, 135960, 62, 136022},
        {1030, 1030, 48, 32, 0, 4120, 4243600, 54, 4243654},
        {31, 31, 24, 24, 0, 96, 2976, 54, 3030},
    };
    for (const Case& c : cases) {
        const auto layout = bmp::LayoutFor(c.w, c.h, c.depth);
        ASSERT_TRUE(layout) << "depth " << c.depth;
        EXPECT_EQ(layout->bitsPerPixel, c.bits) << "depth " << c.depth;
        EXPECT_EQ(layout->colorTableBytes, c.table) << "depth " << c.depth;
        EXPECT_EQ(layout->rowBytes, c.row) << "depth " << c.depth;
        EXPECT_EQ(layout->imageBytes, c.image) << "depth " << c.depth;
        EXPECT_EQ(layout->PixelOffset(), c.offset) << "depth " << c.depth;
        EXPECT_EQ(layout->FileBytes(), c.file) << "depth " << c.depth;
        // The block is the file without its 14-byte file header.
        EXPECT_EQ(layout->BlockBytes(), c.file - 14) << "depth " << c.depth;
    }
}

TEST(BitmapLayout, RefusesWhatTheFormatCannotHold) {
    EXPECT_FALSE(bmp::LayoutFor(0, 10, 32));
    EXPECT_FALSE(bmp::LayoutFor(10, -1, 32));
    // A row takes 92684 bytes, and 23170 rows make 2147488280, which is 4633 too many; one row
    // fewer fits.
    EXPECT_FALSE(bmp::LayoutFor(23171, 23170, 32)) << "just over 2^31 - 1 bytes";
    EXPECT_TRUE(bmp::LayoutFor(23171, 23169, 32));
    EXPECT_TRUE(bmp::LayoutFor(16030, 16030, 32));
    EXPECT_FALSE(bmp::LayoutFor(INT32_MAX, INT32_MAX, 1));
    EXPECT_FALSE(bmp::LayoutFor(INT32_MAX, INT32_MAX, 32)) << "rows times height beyond 64 bits";
}
