/*
 * Tests png::StreamPng on maze pictures against two references. One test compares its decoded
 * pixels with those of the bitmap streamed from the same bands; another compares its bytes with a
 * file made by libpng's row writer from the same source. Collect gathers what the streamers hand
 * to their sink, and StreamedPng, built on it, varies how many pixels of a row are handled at a
 * time. The last tests use sinks and progress callbacks that refuse, and check the result. The
 * mazes come out 30 pixels wider and higher than the sizes passed in, which the expected totals
 * rely on.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <vector>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/bitmap_stream.h"
#include "bmpfile/row_encoder.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"
#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"
#include "pngfile/png_stream.h"
#include "tests/support/bitmap_reader.h"
#include "tests/support/wide_picture.h"

namespace {

struct PngCase {
    maze::MazeParameters parameters;
    int depth;
    bool marks;  // doors and the solution
    // The bit depth and colour type the PNG header must name, which differ from the display depth:
    // depth 32 gives 8 bits a channel.
    int pngBits;
    int pngColorType;
};

std::ostream& operator<<(std::ostream& out, const PngCase& c) {
    return out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, depth " << c.depth
               << (c.marks ? ", doors and solution" : "");
}

std::vector<std::byte> Collect(const std::function<bmp::StreamResult(const bmp::ByteSink&)>& write) {
    std::vector<std::byte> bytes;
    const bmp::StreamResult result = write([&](std::span<const std::byte> piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
    });
    EXPECT_EQ(result, bmp::StreamResult::Written);
    return bytes;
}

// The PNG decoded by libpng into 0x00RRGGBB pixels, row by row.
std::vector<std::uint32_t> DecodePng(const std::vector<std::byte>& file, std::int32_t& width, std::int32_t& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure libpng has released its own state, and width and height keep the caller's 0, so
    // the size comparison fails before a pixel is looked up.
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    // Setting the format between the two calls makes libpng turn palette and low-depth images into
    // three bytes a pixel, so one comparison serves every case.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    width = static_cast<std::int32_t>(image.width);
    height = static_cast<std::int32_t>(image.height);
    std::vector<std::uint32_t> pixels(rgb.size() / 3);
    // Red 250, green 240 and blue 200 become 0x00FAF0C8.
    for (std::size_t k = 0; k < pixels.size(); ++k)
        pixels[k] = std::uint32_t{rgb[3 * k]} << 16 | std::uint32_t{rgb[3 * k + 1]} << 8 | rgb[3 * k + 2];
    return pixels;
}

// The maze of `p` carved with `seed`, and when `marked`, `doors` and the
// path between them in `color`.
class MarkedMaze {
public:
    MarkedMaze(const maze::MazeParameters& p, std::uint32_t seed, bool marked, const maze::Doors& doors,
               platform::ColorRef color)
        : outcome_(maze::Carve(p.m_nCols, p.m_nRows, seed)) {
        // Without marks, or after a failed carve, solution_ and marks_ keep their defaults and no
        // missing maze is dereferenced.
        if (!marked || !outcome_.maze) return;
        solution_ = maze::Solve(*outcome_.maze, doors);
        marks_ = {doors, solution_.cells, color};
    }
    bool carved() const { return outcome_.result == maze::CarveResult::Done; }
    // Check carved() first: the maze is dereferenced here without a test.
    const maze::CarvedMaze& maze() const { return *outcome_.maze; }
    const maze::MazeMarks& marks() const { return marks_; }

private:
    maze::CarveOutcome outcome_;
    maze::Solution solution_;
    maze::MazeMarks marks_;
};

class PngOfAMaze : public testing::TestWithParam<PngCase> {};

TEST_P(PngOfAMaze, HasTheBitmapsPixels) {
    const PngCase& c = GetParam();
    const auto& p = c.parameters;
    const MarkedMaze marked(p, 9, c.marks,
                            {maze::Door{maze::Side::Left, 0}, maze::Door{maze::Side::Bottom, p.m_nCols - 1}},
                            platform::Rgb(30, 144, 255));
    ASSERT_TRUE(marked.carved());
    const maze::MazeBands bands(marked.maze(), p, platform::Rgb(250, 240, 200), c.depth, marked.marks());

    const std::vector<std::byte> bitmap =
        Collect([&](const bmp::ByteSink& sink) { return bmp::StreamBitmap(bands, c.depth, sink); });
    const std::vector<std::byte> png =
        Collect([&](const bmp::ByteSink& sink) { return png::StreamPng(bands, c.depth, sink); });
    // The 8-byte signature and the 25-byte header chunk make 33 bytes. The bit depth follows the
    // signature, the chunk's length and type, and the width and height, so it sits at 8 + 4 + 4 +
    // 4 + 4 = 24, and the colour type is next at 25.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::to_integer<int>(png[24]), c.pngBits) << "bit depth in the header";
    EXPECT_EQ(std::to_integer<int>(png[25]), c.pngColorType) << "colour type in the header";

    const auto expected = testing_support::DecodeBitmap(
        {reinterpret_cast<const unsigned char*>(bitmap.data()),
         reinterpret_cast<const unsigned char*>(bitmap.data()) + bitmap.size()});
    ASSERT_TRUE(expected);
    std::int32_t width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodePng(png, width, height);
    ASSERT_EQ(width, expected->width);
    ASSERT_EQ(height, expected->height);
    int differences = 0;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t want = expected->At(x, y), got = pixels[std::size_t(y) * width + x];
            // Reports the first five differing pixels and only counts the rest, so a wholly wrong
            // picture does not flood the log.
            if (want != got && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): bitmap " << std::hex << want << ", PNG " << got;
        }
    EXPECT_EQ(differences, 0);
}

// Depths above 8 bits must give RGB, the others a palette. Width 203 + 30 = 233 at 4 bits takes
// 116.5 bytes, and 205 + 30 = 235 at 1 bit takes 29 bytes and 3 bits, so these rows end inside a
// byte.
INSTANTIATE_TEST_SUITE_P(
    Depths, PngOfAMaze,
    testing::Values(PngCase{{300, 200, 30, 20}, 32, false, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{300, 200, 30, 20}, 32, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{97, 61, 10, 6}, 24, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{97, 61, 10, 6}, 16, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{200, 150, 20, 15}, 8, true, 8, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{203, 150, 20, 15}, 4, true, 4, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{205, 150, 20, 15}, 1, false, 1, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{2000, 3000, 200, 300}, 32, true, 8, PNG_COLOR_TYPE_RGB}));  // two bands

maze::CarveOutcome SmallMaze() { return maze::Carve(50, 50, 1); }

// What the reference writer holds; libpng's error jump must not pass over
// anything that owns memory.
struct RowWriterInput {
    // The pointers are borrowed from RowWriterPng, which keeps the objects alive until the writing
    // has returned.
    const platform::BandSource* source;
    int bits;
    const bmp::RowEncoder* encoder;
    std::vector<std::uint8_t>* indices;
    std::vector<std::byte>* row;
    std::vector<png_color>* palette;
};

// libpng calls this for each run of output; its io pointer is the vector that png_set_write_fn was
// given.
void WriteToVector(png_structp png, png_bytep data, std::size_t length) {
    auto* bytes = static_cast<std::vector<std::byte>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), reinterpret_cast<std::byte*>(data), reinterpret_cast<std::byte*>(data) + length);
}

// A null flush function would make libpng fall back on its own, which treats the io pointer as a
// FILE*.
void FlushNothing(png_structp) {}

bool WriteWithRowWriter(png_structp png, png_infop info, const RowWriterInput& in) {
    // An error inside a libpng call below jumps back here with a nonzero value. The variables
    // declared after this line are plain integers, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png))) return false;
    const std::int32_t width = in.source->width(), height = in.source->height();
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), in.bits <= 8 ? in.bits : 8,
                 in.bits <= 8 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (in.bits <= 8) png_set_PLTE(png, info, in.palette->data(), static_cast<int>(in.palette->size()));
    png_set_compression_level(png, 3);
    // Left to itself libpng would use no filter for palette images and pick one row by row for
    // RGB, and the bytes would differ.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    // The encoder's 24-bit rows hold blue first, as bitmaps do, while PNG stores red first.
    if (in.bits > 8) png_set_bgr(png);
    for (std::int32_t y = 0; y < height; ++y) {
        in.source->Produce(y, 1, in.indices->data(), in.indices->size());
        in.encoder->Encode(in.indices->data(), width, in.row->data());
        png_write_row(png, reinterpret_cast<png_const_bytep>(in.row->data()));
    }
    png_write_end(png, info);
    return true;
}

// The file libpng's own row writer makes of the picture, one whole row at a
// time, with the settings the PNG files have: compression level 3 and the
// Up filter on every row. The bytes every PNG must keep.
std::vector<std::byte> RowWriterPng(const platform::BandSource& source, int displayDepth) {
    // Capped at 24 because PNG has no layout with a fourth, unused byte, so deeper pictures are
    // written with three bytes a pixel.
    const int bits = std::min(bmp::BitsForDisplayDepth(displayDepth), 24);
    const bmp::RowEncoder encoder(source.colors(), bits);
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(source.width()));
    std::vector<std::byte> row(static_cast<std::size_t>(platform::RowBytes(source.width(), bits)));
    std::vector<png_color> palette;
    // Colours are 0x00RRGGBB: 0x00FF8000 becomes red 255, green 128, blue 0.
    for (platform::Pixel color : platform::PaletteForBits(bits))
        palette.push_back({png_byte(color >> 16 & 0xFF), png_byte(color >> 8 & 0xFF), png_byte(color & 0xFF)});
    std::vector<std::byte> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, WriteToVector, FlushNothing);
    const bool written = WriteWithRowWriter(png, info, {&source, bits, &encoder, &indices, &row, &palette});
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written) << "libpng could not write the reference";
    return file;
}

std::vector<std::byte> StreamedPng(const platform::BandSource& source, int depth, std::int32_t piecePixels) {
    return Collect([&](const bmp::ByteSink& sink) { return png::StreamPng(source, depth, sink, {}, piecePixels); });
}

struct SameBytesCase {
    maze::MazeParameters parameters;
    int depth;
    bool marks;  // doors and the solution
};

std::ostream& operator<<(std::ostream& out, const SameBytesCase& c) {
    return out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, " << c.parameters.m_nCols << "x"
               << c.parameters.m_nRows << " cells, depth " << c.depth << (c.marks ? ", doors and solution" : "");
}

class PngBytes : public testing::TestWithParam<SameBytesCase> {};

// Whole rows, and rows cut into pieces of any size, give the bytes of
// libpng's row writer: small images, whose data gets a smaller window, and
// big ones, whose data spans many chunks; at every bit depth; pieces that
// end inside a row's last byte or cut it into hundreds.
TEST_P(PngBytes, AreThoseOfTheRowWriterWholeOrInPieces) {
    const SameBytesCase& c = GetParam();
    const auto& p = c.parameters;
    const MarkedMaze marked(p, 17, c.marks,
                            {maze::Door{maze::Side::Top, p.m_nCols / 2}, maze::Door{maze::Side::Right, p.m_nRows - 1}},
                            platform::Rgb(200, 30, 60));
    ASSERT_TRUE(marked.carved());
    const maze::MazeBands bands(marked.maze(), p, platform::Rgb(250, 240, 200), c.depth, marked.marks());
    const std::vector<std::byte> expected = RowWriterPng(bands, c.depth);
    ASSERT_FALSE(expected.empty());
    // At 1 bit a piece of 32 pixels is 4 whole bytes, and the last piece takes what is left: rows
    // of 40030 pixels fall into 1250 pieces of 32 and one of 30.
    for (const std::int32_t piecePixels : {bmp::kRowPiecePixels, 32, 96, 1024}) {
        EXPECT_TRUE(StreamedPng(bands, c.depth, piecePixels) == expected) << "pieces of " << piecePixels << " pixels";
    }
}

// With the 30 pixels added, 2001 at 4 bits gives 2031 pixels or 1015.5 bytes, and 3005 at 1 bit
// gives 3035 pixels or 379 bytes and 3 bits. The last two cases have fewer pixels than cells along
// one side: 5 / 40 and 3 / 20 both come to 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PngBytes,
    testing::Values(SameBytesCase{{1, 1, 1, 1}, 32, false},          // 31 x 31: the smallest window
                    SameBytesCase{{230, 1, 23, 1}, 8, false},        // 8091 bytes: a window of 2^13 said in the header
                    SameBytesCase{{70, 40, 7, 4}, 24, true},         // a window of 2^14
                    SameBytesCase{{300, 200, 30, 20}, 32, true},     // the full window, several chunks
                    SameBytesCase{{97, 61, 10, 6}, 16, false},
                    SameBytesCase{{2000, 150, 200, 15}, 8, true},    // a palette, rows of 2030 bytes
                    SameBytesCase{{2001, 150, 200, 15}, 4, true},    // rows ending inside a byte
                    SameBytesCase{{3005, 90, 300, 9}, 1, false},
                    SameBytesCase{{40000, 20, 4000, 2}, 32, true},   // rows wider than a band
                    SameBytesCase{{5000, 5, 100, 40}, 24, false},    // cells zero pixels high
                    SameBytesCase{{3, 600, 20, 30}, 8, false}));     // cells zero pixels wide

// A picture wider than a piece is made and written a piece at a time,
// never a whole row, into the bytes the same writer makes of it in whole
// rows.
TEST(StreamPng, WritesAVeryWidePictureInPiecesAsInWholeRows) {
    const testing_support::WidePicture wide;
    const testing_support::WatchedBands watched(wide.bands());
    const std::vector<std::byte> pieces = StreamedPng(watched, wide.kDepth, bmp::kRowPiecePixels);
    EXPECT_EQ(watched.widest, bmp::kRowPiecePixels) << "the widest part of a row asked for";
    // A piece as wide as the picture puts each row in one piece, the whole-row case to compare
    // with.
    EXPECT_TRUE(pieces == StreamedPng(wide.bands(), wide.kDepth, wide.bands().width())) << "against whole rows";
}

// With rows in pieces, progress counts pieces and can stop part way
// through a row.
TEST(StreamPng, CountsPiecesOfRowsAndStopsBetweenThem) {
    const maze::CarveOutcome outcome = SmallMaze();
    const maze::MazeBands bands(*outcome.maze, {500, 100, 50, 50}, platform::kWhite, 32);  // 530 x 130
    std::vector<std::int64_t> done;
    auto told = [&](std::int64_t d, std::int64_t total) {
        EXPECT_EQ(total, 130 * 3) << "130 rows of pieces of 256, 256 and 18 pixels";
        done.push_back(d);
        return true;
    };
    const auto sink = [](std::span<const std::byte>) { return true; };
    EXPECT_EQ(png::StreamPng(bands, 32, sink, told, 256), bmp::StreamResult::Written);
    ASSERT_EQ(done.size(), 390u);
    // The count must rise by one at each call, from 1 to 390, with none skipped or repeated.
    for (std::size_t k = 0; k < done.size(); ++k) EXPECT_EQ(done[k], std::int64_t(k) + 1);

    done.clear();
    // Refuses at the fifth piece. Row 0 has pieces 1 to 3 and row 1 has 4 to 6, so the stop falls
    // in the middle of row 1.
    const auto stop = [&](std::int64_t d, std::int64_t) { return d < 5; };
    EXPECT_EQ(png::StreamPng(bands, 32, sink, stop, 256), bmp::StreamResult::Cancelled);
}

TEST(StreamPng, StopsWhenTheSinkFails) {
    const maze::CarveOutcome outcome = SmallMaze();
    const maze::MazeBands bands(*outcome.maze, {500, 500, 50, 50}, platform::kWhite, 32);
    int pieces = 0;
    // Refuses the first piece but would accept a second, so a writer that carried on would raise
    // the count past 1.
    EXPECT_EQ(png::StreamPng(bands, 32, [&](std::span<const std::byte>) { return ++pieces > 1; }),
              bmp::StreamResult::SinkFailed);
    EXPECT_EQ(pieces, 1) << "nothing is offered after a refused piece";
}

TEST(StreamPng, StopsWhenProgressSaysSo) {
    const maze::CarveOutcome outcome = maze::Carve(100, 3000, 1);
    const maze::MazeBands bands(*outcome.maze, {1000, 30000, 100, 3000}, platform::kWhite, 32);
    std::int64_t told = 0;
    // The callback refuses at its first call, so told keeps the first count reported. It must lie
    // strictly between 0 and 30000 + 30 = 30030 rows, which shows that progress is asked for
    // before the picture is complete.
    const auto result = png::StreamPng(
        bands, 32, [](std::span<const std::byte>) { return true; },
        [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, 30030);
            told = done;
            return false;
        });
    EXPECT_EQ(result, bmp::StreamResult::Cancelled);
    EXPECT_GT(told, 0);
    EXPECT_LT(told, 30030);
}

} // namespace
