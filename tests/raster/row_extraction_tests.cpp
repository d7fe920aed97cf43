/*
 * Checks the layout of rows and colour tables that ExtractRows writes from a raster. The tests
 * build a small picture at a chosen depth, extract it through one helper and compare the bytes.
 * Rows come bottom first, each padded with zeros to a multiple of four bytes. Up to 8 bits the
 * pixels are indices into the table written alongside.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/raster/row_extraction.h"

using platform::Pixel;

namespace {

// 5 × 2: top row black, white, red, white, black; bottom row all white but
// the last pixel, which is black.
platform::Raster SmallRaster(int depth) {
    auto raster = *platform::Raster::Create(5, 2, depth);
    const Pixel top[5] = {0x000000, 0xFFFFFF, 0xFF0000, 0xFFFFFF, 0x000000};
    const Pixel bottom[5] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000};
    for (int x = 0; x < 5; ++x) {
        // Row gives the stored pixels themselves, so each colour is quantized first; the raster
        // then holds only colours its depth can show.
        raster.Row(0)[x] = raster.format().Quantize(top[x]);
        raster.Row(1)[x] = raster.format().Quantize(bottom[x]);
    }
    return raster;
}

std::vector<unsigned> Extract(const platform::Raster& raster, int bits, std::vector<unsigned>* table = nullptr) {
    // Both buffers start as 0xAA, so a padding byte that ExtractRows leaves unwritten shows up as
    // 170 where the tests expect 0.
    std::vector<std::byte> rows(platform::RowBytes(raster.width(), bits) * raster.height(), std::byte{0xAA});
    std::vector<std::byte> colors(1024, std::byte{0xAA});
    platform::ExtractRows(raster, bits, colors.data(), rows.data());
    // The table has four bytes for each of 2^bits colours: 8 bytes at 1 bit, 64 at 4, 1024 at 8.
    // Deeper rows have no table, so the result is empty.
    if (table) table->assign(reinterpret_cast<unsigned char*>(colors.data()),
                             reinterpret_cast<unsigned char*>(colors.data()) + (bits <= 8 ? (4 << bits) : 0));
    return {reinterpret_cast<unsigned char*>(rows.data()), reinterpret_cast<unsigned char*>(rows.data()) + rows.size()};
}

} // namespace

TEST(RowExtraction, RowBytesArePaddedToFour) {
    struct Case {
        int width, bits;
        std::int64_t bytes;
    };
    // 1030 pixels at 24 bits take 3090 bytes, padded to 3092; 33 pixels at 1 bit need 5 bytes,
    // padded to 8.
    for (const Case c : {Case{1030, 32, 4120}, Case{1030, 24, 3092}, Case{1030, 8, 1032}, Case{1030, 4, 516},
                         Case{1030, 1, 132}, Case{31, 24, 96}, Case{1, 1, 4}, Case{33, 1, 8}}) {
        EXPECT_EQ(platform::RowBytes(c.width, c.bits), c.bytes) << c.width << " at " << c.bits;
    }
}

TEST(RowExtraction, DeepRowsAreBlueGreenRedBottomFirst) {
    const auto raster = SmallRaster(32);
    EXPECT_EQ(Extract(raster, 32), (std::vector<unsigned>{
        255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0, 0, 0}));
    // Five pixels of three bytes make 15, so each row ends in a single padding byte.
    EXPECT_EQ(Extract(raster, 24), (std::vector<unsigned>{
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0,
        0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}));
}

TEST(RowExtraction, IndexedRowsPackFromTheHighBitWithTheirColourTable) {
    // The bottom row's bits are 11110, giving 0xF0, and the top row's 01010, giving 0x50.
    std::vector<unsigned> table;
    // 1 bit: black 0, white 1; the red pixel is shown as the nearer, black.
    EXPECT_EQ(Extract(SmallRaster(1), 1, &table), (std::vector<unsigned>{0xF0, 0, 0, 0, 0x50, 0, 0, 0}));
    EXPECT_EQ(table, (std::vector<unsigned>{0, 0, 0, 0, 255, 255, 255, 0}));

    // 4 bits: black 0, white 15, red 9.
    EXPECT_EQ(Extract(SmallRaster(4), 4, &table), (std::vector<unsigned>{0xFF, 0xFF, 0x00, 0, 0x0F, 0x9F, 0x00, 0}));
    ASSERT_EQ(table.size(), 64u);
    // Entry 9 starts at byte 4 * 9 = 36 and holds blue, green, red and a zero.
    EXPECT_EQ((std::vector<unsigned>(table.begin() + 36, table.begin() + 40)), (std::vector<unsigned>{0, 0, 255, 0}));

    const auto eight = Extract(SmallRaster(8), 8, &table);
    ASSERT_EQ(eight.size(), 16u);
    ASSERT_EQ(table.size(), 1024u);
    // At 8 bits the test fixes no index numbers; it looks each one up in the table and compares
    // the colour found.
    auto colourOf = [&](unsigned index) {
        return std::vector<unsigned>{table[4 * index], table[4 * index + 1], table[4 * index + 2], table[4 * index + 3]};
    };
    EXPECT_EQ(colourOf(eight[8 + 2]), (std::vector<unsigned>{0, 0, 255, 0})) << "red, top row, third pixel";
    EXPECT_EQ(colourOf(eight[0]), (std::vector<unsigned>{255, 255, 255, 0}));
    EXPECT_EQ(colourOf(eight[4]), (std::vector<unsigned>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<unsigned>(eight.begin() + 5, eight.begin() + 8), (std::vector<unsigned>{0, 0, 0}));
}

TEST(RowExtraction, SixteenBitRastersGiveTheirRoundedColours) {
    auto raster = *platform::Raster::Create(1, 1, 16);
    raster.Row(0)[0] = raster.format().Quantize(0x808080);
    EXPECT_EQ(Extract(raster, 24), (std::vector<unsigned>{0x84, 0x82, 0x84, 0}));
}
