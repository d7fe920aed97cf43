#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bmpfile/bitmap_image.h"
#include "bmpfile/bitmap_stream.h"
#include "platform/raster/display_format.h"

namespace {

// A picture of three colours in diagonal stripes, so that every row and
// every pixel of a row differs from its neighbours.
class Stripes : public platform::BandSource {
public:
    Stripes(std::int32_t width, std::int32_t height, int depth) : width_(width), height_(height) {
        const platform::DisplayFormat format(depth);
        for (platform::Pixel color : {0xFFFFFFu, 0x000000u, 0x3C8AD1u}) colors_.push_back(format.Quantize(color));
    }
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        ++produced;
        for (std::int32_t y = top; y < top + count; ++y, indices += stride)
            for (std::int32_t x = 0; x < width_; ++x) indices[x] = IndexAt(x, y);
    }
    std::uint8_t IndexAt(std::int32_t x, std::int32_t y) const { return static_cast<std::uint8_t>((x * 7 + y * 3) % 3); }

    mutable int produced = 0;

private:
    std::int32_t width_, height_;
    std::vector<platform::Pixel> colors_;
};

// The whole file as encoding a raster of the same pixels in memory gives it.
std::vector<std::byte> FromRaster(const Stripes& stripes, int depth) {
    auto raster = platform::Raster::Create(stripes.width(), stripes.height(), depth);
    for (std::int32_t y = 0; y < stripes.height(); ++y)
        for (std::int32_t x = 0; x < stripes.width(); ++x) raster->Row(y)[x] = stripes.colors()[stripes.IndexAt(x, y)];
    const bmp::EncodeResult encoded = bmp::EncodeBitmap(*raster, depth);
    std::vector<std::byte> file(encoded.image->fileHeader.begin(), encoded.image->fileHeader.end());
    const std::byte* block = encoded.image->block.data();
    file.insert(file.end(), block, block + encoded.image->layout.BlockBytes());
    return file;
}

struct StreamCase {
    std::int32_t width, height;
    int depth;
};

class StreamBitmapBytes : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamBitmapBytes, EqualTheWholeFileEncodedInMemory) {
    const auto [width, height, depth] = GetParam();
    const Stripes stripes(width, height, depth);
    std::vector<std::byte> streamed;
    std::vector<std::int64_t> progress;
    const bmp::StreamResult result = bmp::StreamBitmap(
        stripes, depth,
        [&](std::span<const std::byte> piece) {
            streamed.insert(streamed.end(), piece.begin(), piece.end());
            return true;
        },
        [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, height);
            progress.push_back(done);
            return true;
        });
    ASSERT_EQ(result, bmp::StreamResult::Written);
    EXPECT_TRUE(streamed == FromRaster(stripes, depth)) << width << " x " << height << " at depth " << depth;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), height);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, StreamBitmapBytes,
    testing::Values(StreamCase{1, 1, 32}, StreamCase{31, 5, 24}, StreamCase{33, 7, 24}, StreamCase{30, 4, 16},
                    StreamCase{29, 3, 15}, StreamCase{17, 9, 8}, StreamCase{15, 6, 4}, StreamCase{9, 11, 1},
                    StreamCase{4097, 700, 32},  // several bands
                    StreamCase{5003, 900, 8}, StreamCase{40001, 230, 1}));

} // namespace

TEST(StreamBitmap, StopsWhenTheSinkFails) {
    const Stripes stripes(4097, 700, 32);
    int pieces = 0;
    const auto result = bmp::StreamBitmap(stripes, 32, [&](std::span<const std::byte>) { return ++pieces < 2; });
    EXPECT_EQ(result, bmp::StreamResult::SinkFailed);
    EXPECT_EQ(pieces, 2) << "nothing is offered after a refused piece";
}

TEST(StreamBitmap, StopsWhenProgressSaysSo) {
    const Stripes stripes(4097, 700, 32);
    int pieces = 0;
    const auto result = bmp::StreamBitmap(
        stripes, 32, [&](std::span<const std::byte>) { return ++pieces > 0; },
        [](std::int64_t, std::int64_t) { return false; });
    EXPECT_EQ(result, bmp::StreamResult::Cancelled);
    EXPECT_EQ(pieces, 2) << "the headers and one band";
}

TEST(StreamBitmap, RefusesATooLargePictureBeforeMakingAnyRow) {
    const Stripes stripes(30000, 30000, 32);
    int pieces = 0;
    const auto result = bmp::StreamBitmap(stripes, 32, [&](std::span<const std::byte>) { return ++pieces > 0; });
    EXPECT_EQ(result, bmp::StreamResult::TooLarge);
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(stripes.produced, 0);
}
