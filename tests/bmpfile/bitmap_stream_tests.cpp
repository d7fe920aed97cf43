/*
 * Checks that a bitmap written piece by piece to a sink has the same bytes as one encoded whole,
 * and that writing stops when it is told to. A synthetic picture hands out colour indices band by
 * band; the sink lambdas gather or count the pieces, and the progress lambdas record how far the
 * work has come. The reference is either a raster of the same pixels encoded in memory or a second
 * stream cut into pieces of another width. The last tests refuse a piece, cancel from progress, or
 * ask for a picture too large for the format.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bmpfile/bitmap_image.h"
#include "bmpfile/bitmap_stream.h"
#include "platform/raster/display_format.h"
#include "tests/support/wide_picture.h"

namespace {

// A picture of three colours in diagonal stripes, so that every row and
// every pixel of a row differs from its neighbours.
class Stripes : public platform::BandSource {
public:
    // The colours are quantized for the depth here, so that FromRaster fills its raster with
    // exactly the values that the stream reads from colors().
    Stripes(std::int32_t width, std::int32_t height, int depth) : width_(width), height_(height) {
        const platform::DisplayFormat format(depth);
        for (platform::Pixel color : {0xFFFFFFu, 0x000000u, 0x3C8AD1u}) colors_.push_back(format.Quantize(color));
    }
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    // `stride` is the distance in bytes from one row to the next and may exceed the width; bytes
    // past the width are left as they were.
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        ++produced;
        for (std::int32_t y = top; y < top + count; ++y, indices += stride)
            for (std::int32_t x = 0; x < width_; ++x) indices[x] = IndexAt(x, y);
    }
    std::uint8_t IndexAt(std::int32_t x, std::int32_t y) const { return static_cast<std::uint8_t>((x * 7 + y * 3) % 3); }

    // Mutable because Produce is const; it lets a test prove that no row was ever asked for.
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
    // The encoder keeps the file header apart from the block that follows it, so the two are put
    // together to make the bytes of a file.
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
    // Compared as a single truth value, so that a failure names the case instead of printing the
    // bytes of two files.
    EXPECT_TRUE(streamed == FromRaster(stripes, depth)) << width << " x " << height << " at depth " << depth;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), height);
}

// The small widths leave different padding at the end of a row. At 24 bits, 31 pixels take 93
// bytes and need 3 more, while 33 pixels take 99 and need 1. At 8 bits, 17 pixels need 3, and at 4
// bits, 15 pixels fill 8 bytes exactly.
INSTANTIATE_TEST_SUITE_P(
    Depths, StreamBitmapBytes,
    testing::Values(StreamCase{1, 1, 32}, StreamCase{31, 5, 24}, StreamCase{33, 7, 24}, StreamCase{30, 4, 16},
                    StreamCase{29, 3, 15}, StreamCase{17, 9, 8}, StreamCase{15, 6, 4}, StreamCase{9, 11, 1},
                    StreamCase{4097, 700, 32},  // several bands
                    StreamCase{5003, 900, 8}, StreamCase{40001, 230, 1}));

} // namespace

// Gathers the whole file in memory with a sink that never refuses. `piecePixels` is the width
// asked for, which the stream may round or raise, and an empty `progress` means that nobody
// listens.
std::vector<std::byte> Streamed(const platform::BandSource& source, int depth, std::int32_t piecePixels,
                                const platform::RowProgress& progress = {}) {
    std::vector<std::byte> file;
    const bmp::StreamResult result = bmp::StreamBitmap(
        source, depth,
        [&](std::span<const std::byte> piece) {
            file.insert(file.end(), piece.begin(), piece.end());
            return true;
        },
        progress, piecePixels);
    EXPECT_EQ(result, bmp::StreamResult::Written);
    return file;
}

struct PieceCase {
    std::int32_t width, height;
    int depth;
    std::int32_t piecePixels;  // as asked
    std::int32_t pieces;       // a row
};

// Rows cut into pieces give the file of whole rows, the padding at the end
// of each row only, and progress counts the pieces.
TEST(StreamBitmap, RowsInPiecesGiveTheFileOfWholeRows) {
    const PieceCase cases[] = {
        {100, 7, 32, 32, 4},
        {100, 7, 24, 40, 4},   // pieces of 32
        {101, 3, 24, 64, 2},   // rows of 303 bytes and a byte of padding
        {1000, 3, 1, 64, 16},  // pieces of 8 bytes
        {129, 5, 4, 96, 2},
        {33, 9, 8, 1, 2},      // pieces of 32 at least
        {64, 4, 8, 64, 1},     // a row in one piece is a whole row
    };
    for (const PieceCase& c : cases) {
        const Stripes stripes(c.width, c.height, c.depth);
        std::vector<std::int64_t> done;
        const std::vector<std::byte> pieces =
            Streamed(stripes, c.depth, c.piecePixels, [&](std::int64_t d, std::int64_t total) {
                EXPECT_EQ(total, std::int64_t{c.height} * c.pieces);
                done.push_back(d);
                return true;
            });
        EXPECT_TRUE(pieces == Streamed(stripes, c.depth, bmp::kRowPiecePixels))
            << c.width << " x " << c.height << " at depth " << c.depth << " in pieces of " << c.piecePixels;
        ASSERT_FALSE(done.empty());
        EXPECT_EQ(done.back(), std::int64_t{c.height} * c.pieces);
        // With one piece a row, a band may hold several rows and progress may come less often than
        // once a row, so the number of calls is fixed only for rows that are cut.
        if (c.pieces > 1) {
            EXPECT_EQ(done.size(), std::size_t(c.height) * c.pieces) << "one band a piece";
        }
    }
}

// A maze wider than a piece is never asked for a whole row.
TEST(StreamBitmap, AVeryWidePictureIsMadeAPieceAtATime) {
    const testing_support::WidePicture wide;
    const testing_support::WatchedBands watched(wide.bands());
    const std::vector<std::byte> pieces = Streamed(watched, wide.kDepth, bmp::kRowPiecePixels);
    EXPECT_EQ(watched.widest, bmp::kRowPiecePixels) << "the widest part of a row asked for";
    // The reference reads the bands directly and not through `watched`, so its whole rows do not
    // count towards `widest`.
    EXPECT_TRUE(pieces == Streamed(wide.bands(), wide.kDepth, wide.bands().width())) << "against whole rows";
}

TEST(StreamBitmap, StopsWhenTheSinkFails) {
    const Stripes stripes(4097, 700, 32);
    int pieces = 0;
    // Accepts the first piece and refuses the second; the refused call is counted too, hence 2.
    const auto result = bmp::StreamBitmap(stripes, 32, [&](std::span<const std::byte>) { return ++pieces < 2; });
    EXPECT_EQ(result, bmp::StreamResult::SinkFailed);
    EXPECT_EQ(pieces, 2) << "nothing is offered after a refused piece";
}

TEST(StreamBitmap, StopsWhenProgressSaysSo) {
    const Stripes stripes(4097, 700, 32);
    int pieces = 0;
    // The sink accepts everything, so only the progress callback can end the run. It is asked
    // after the first band has been handed on, which makes that band part of the count.
    const auto result = bmp::StreamBitmap(
        stripes, 32, [&](std::span<const std::byte>) { return ++pieces > 0; },
        [](std::int64_t, std::int64_t) { return false; });
    EXPECT_EQ(result, bmp::StreamResult::Cancelled);
    EXPECT_EQ(pieces, 2) << "the headers and one band";
}

TEST(StreamBitmap, RefusesATooLargePictureBeforeMakingAnyRow) {
    // At 4 bytes a pixel this is 3600000000 bytes, past the 2147483647 a bitmap file may have. The
    // size is settled first, so the sink does not even get the headers.
    const Stripes stripes(30000, 30000, 32);
    int pieces = 0;
    const auto result = bmp::StreamBitmap(stripes, 32, [&](std::span<const std::byte>) { return ++pieces > 0; });
    EXPECT_EQ(result, bmp::StreamResult::TooLarge);
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(stripes.produced, 0);
}
