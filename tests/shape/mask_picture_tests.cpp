/*
 * Checks which pixels of a picture file are read as dark, and with which error and message an
 * unusable file is refused. Most tests build a file in a temporary folder, byte by byte, through
 * libpng or with the program's own writers, then pass its path to the reader and compare the mask
 * or the error. A shared table of ten pixels around the thresholds serves the PNG and bitmap tests
 * alike, and a larger two-colour pattern serves the tests of depths and layouts. The byte-level
 * helpers keep declared sizes apart from the data actually stored, so that a test can make the two
 * disagree.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "bmpfile/write_bitmap_file.h"
#include "platform/raster/display_format.h"
#include "pngfile/write_png_file.h"
#include "shape/mask_picture.h"
#include "tests/support/temp_folder.h"

namespace shape {
namespace {

// Channels stand in the order RgbaBytes writes them; BitmapFile reorders them to blue, green, red,
// as bitmaps store them.
struct Rgba {
    std::uint8_t r, g, b, a;
};

// Pixels on both sides of each threshold: luminance 127 and 128, alpha 127
// and 128, and pure green, which is dark by the plain mean of its channels
// but light by luminance. `darkOpaque`: as read where alpha is not kept.
struct PixelCase {
    Rgba pixel;
    // The answer where alpha counts: a pixel must be both dark in colour and at least half opaque.
    // Black with alpha 128 is dark, black with alpha 127 is not.
    bool dark;
    bool darkOpaque;
};
// Pure red, green and blue share the plain mean 85, yet only green is light. The last three rows
// are dark in colour and differ in alpha, so only they can tell a reader that keeps alpha from one
// that does not.
constexpr std::array<PixelCase, 10> kPixels{{
    {{0, 0, 0, 255}, true, true},
    {{255, 255, 255, 255}, false, false},
    {{127, 127, 127, 255}, true, true},
    {{128, 128, 128, 255}, false, false},
    {{255, 0, 0, 255}, true, true},
    {{0, 255, 0, 255}, false, false},
    {{0, 0, 255, 255}, true, true},
    {{0, 0, 0, 128}, true, true},
    {{0, 0, 0, 127}, false, true},
    {{20, 20, 20, 0}, false, true},
}};
// Width times height must equal the number of cases, since the writers take that many pixels from
// the table. An odd width also makes a 24-bit bitmap row 15 bytes long, which needs padding to 16.
constexpr int kWidth = 5;  // the cases laid out 5 × 2, row by row
constexpr int kHeight = 2;

// Used in two ways: as the pixels of a true-colour picture and as the ten entries of a palette.
std::vector<std::uint8_t> RgbaBytes() {
    std::vector<std::uint8_t> bytes;
    for (const PixelCase& c : kPixels) bytes.insert(bytes.end(), {c.pixel.r, c.pixel.g, c.pixel.b, c.pixel.a});
    return bytes;
}

// Uses libpng's simplified interface. For formats without a palette, `colormap` is null and
// `colors` is 0. Returns false if libpng reports a failure.
bool WritePng(const std::string& path, png_uint_32 format, const void* pixels, const void* colormap, int colors) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colors);
    // The first 0 asks for no conversion to 8 bits; the second is the row stride, where 0 means
    // rows packed without gaps.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, colormap) != 0;
}

// Appends the lowest `bytes` bytes of the value, least significant first: 54 in four bytes becomes
// 54, 0, 0, 0.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// An uncompressed bitmap with the 40-byte header, bottom row first, of
// 24 bits a pixel (alpha left out) or 32 (alpha in the top byte).
std::vector<std::uint8_t> BitmapFile(int bits, std::int32_t width, std::int32_t height,
                                     const std::vector<Rgba>& pixels) {
    // Bitmap rows are padded to a multiple of four bytes. Five pixels of 24 bits give (120 + 31) /
    // 32 * 4 = 16 bytes, of which 15 hold pixels.
    const std::uint32_t rowBytes = (std::uint32_t(width) * bits + 31) / 32 * 4;
    std::vector<std::uint8_t> file{'B', 'M'};
    PutLittle(file, 54 + rowBytes * std::uint32_t(height), 4);
    PutLittle(file, 0, 4);
    // The pixels start after the 14-byte file header and the 40-byte information header.
    PutLittle(file, 54, 4);
    PutLittle(file, 40, 4);
    PutLittle(file, std::uint32_t(width), 4);
    PutLittle(file, std::uint32_t(height), 4);
    PutLittle(file, 1, 2);
    PutLittle(file, std::uint32_t(bits), 2);
    for (int field = 0; field < 6; ++field) PutLittle(file, 0, 4);  // BI_RGB, sizes, resolution, colours
    // With no pixels given, only the headers are written, so a test can declare an enormous
    // picture in a file of 54 bytes. A negative height needs this too, as the loop then never
    // runs.
    for (std::int32_t y = height - 1; y >= 0 && !pixels.empty(); --y) {
        const std::size_t start = file.size();
        for (std::int32_t x = 0; x < width; ++x) {
            const Rgba& p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            file.insert(file.end(), {p.b, p.g, p.r});
            if (bits == 32) file.push_back(p.a);
        }
        file.resize(start + rowBytes, 0);
    }
    return file;
}

// The temporary stream is closed at the end of the statement, so the file can be read as soon as
// this returns. An empty vector still creates an empty file.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Compares a read mask with the table. Case k lies at column k % 5 and row k / 5, so case 7 is
// looked up at (2, 1). A failed assertion ends this helper only; the calling test goes on.
void ExpectDarkAsCases(const MaskResult& result, bool opaque) {
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(result.mask->width(), kWidth);
    ASSERT_EQ(result.mask->height(), kHeight);
    for (std::size_t k = 0; k < kPixels.size(); ++k) {
        const bool dark = opaque ? kPixels[k].darkOpaque : kPixels[k].dark;
        EXPECT_EQ(result.mask->IsDark(int(k) % kWidth, int(k) / kWidth), dark) << "pixel case " << k;
    }
}

// GoogleTest builds a new fixture object for each test, so files made by one test are not left in
// the `folder` object of the next.
class MaskPicture : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
};

TEST_F(MaskPicture, RgbaPngIsDarkWhereOpaqueAndDark) {
    const std::string path = folder.File("rgba.png");
    const auto pixels = RgbaBytes();
    ASSERT_TRUE(WritePng(path, PNG_FORMAT_RGBA, pixels.data(), nullptr, 0));
    ExpectDarkAsCases(ReadMaskPicture(path), false);
}

TEST_F(MaskPicture, PalettePngTakesAlphaFromItsTransparencyTable) {
    const std::string path = folder.File("palette.png");
    // Each case becomes a palette entry of its own and pixel k has index k, so the same
    // expectations hold as for the true-colour picture.
    const auto colormap = RgbaBytes();
    std::vector<std::uint8_t> indices(kPixels.size());
    for (std::size_t k = 0; k < indices.size(); ++k) indices[k] = static_cast<std::uint8_t>(k);
    ASSERT_TRUE(WritePng(path, PNG_FORMAT_RGBA_COLORMAP, indices.data(), colormap.data(), int(kPixels.size())));
    ExpectDarkAsCases(ReadMaskPicture(path), false);
}

TEST_F(MaskPicture, BitmapsOf24And32BitsWithAndWithoutAlpha) {
    std::vector<Rgba> pixels;
    for (const PixelCase& c : kPixels) pixels.push_back(c.pixel);
    std::vector<Rgba> noAlpha = pixels;
    for (Rgba& p : noAlpha) p.a = 0;
    struct Case {
        const char* name;
        int bits;
        // A reference, so the two pixel vectors have to outlive the table of cases.
        const std::vector<Rgba>& pixels;
        bool opaque;
    };
    // A 32-bit bitmap whose top bytes are all zero is the usual unused
    // padding, not a picture that is all transparent.
    const Case cases[] = {
        {"24.bmp", 24, pixels, true},
        {"32-alpha.bmp", 32, pixels, false},
        {"32-padding.bmp", 32, noAlpha, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder.File(c.name), BitmapFile(c.bits, kWidth, kHeight, c.pixels));
        ExpectDarkAsCases(ReadMaskPicture(folder.File(c.name)), c.opaque);
    }
}

// A black glyph-like pattern on white as halvek itself saves it, at every
// depth its files come in: palettes of 1, 4 and 8 bits, 24 and 32 bits.
class Pattern final : public platform::BandSource {
public:
    // Index 0 must be white and index 1 black, because Produce stores the result of Dark directly
    // as an index.
    explicit Pattern(int depth) : format_(depth) {
        colors_ = {format_.Quantize(0xffffff), format_.Quantize(0x000000)};
    }
    // Blocks of 3 x 2 pixels repeat, and the diagonal is dark on top of them: (2, 2) is dark only
    // by the diagonal, while (3, 4) is dark by its block, since 1 + 2 divides by 3.
    static bool Dark(std::int32_t x, std::int32_t y) { return (x / 3 + y / 2) % 3 == 0 || x == y; }
    // A width of 23 is no multiple of 8, so rows of 1-bit and 4-bit pixels end within a byte, and
    // rows of 24-bit bitmaps need padding.
    std::int32_t width() const override { return 23; }
    std::int32_t height() const override { return 17; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    // Fills the rows from `top` on into a buffer that starts with row `top`, not row 0: with `top`
    // 4, row 6 goes to 2 * stride. The stride separates rows and need not equal the width.
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        for (std::int32_t y = top; y < top + count; ++y)
            for (std::int32_t x = 0; x < width(); ++x) indices[std::size_t(y - top) * stride + std::size_t(x)] = Dark(x, y);
    }

private:
    platform::DisplayFormat format_;
    std::vector<platform::Pixel> colors_;
};

TEST_F(MaskPicture, ReadsHalveksOwnBitmapsAndPngsAtEveryDepth) {
    for (const int depth : {1, 4, 8, 24, 32}) {
        const Pattern pattern(depth);
        const std::string bmpPath = folder.File("pattern" + std::to_string(depth) + ".bmp");
        const std::string pngPath = folder.File("pattern" + std::to_string(depth) + ".png");
        ASSERT_TRUE(bmp::WriteBitmapFile(pattern, depth, bmpPath).ok());
        ASSERT_TRUE(png::WritePngFile(pattern, depth, pngPath).ok());
        for (const std::string& path : {bmpPath, pngPath}) {
            SCOPED_TRACE(path);
            const MaskResult result = ReadMaskPicture(path);
            ASSERT_TRUE(result.ok()) << result.message;
            ASSERT_EQ(result.mask->width(), pattern.width());
            ASSERT_EQ(result.mask->height(), pattern.height());
            for (std::int32_t y = 0; y < pattern.height(); ++y)
                for (std::int32_t x = 0; x < pattern.width(); ++x)
                    ASSERT_EQ(result.mask->IsDark(x, y), Pattern::Dark(x, y)) << x << ", " << y;
        }
    }
}

// A PNG of only its signature and a header chunk declaring the given size:
// enough for the size to be read, nothing to decode.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The number before the chunk's name is its data length: 4 + 4 bytes of size and the five
    // single bytes added below make 13.
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(value >> shift));
    file.insert(file.end(), {8, 6, 0, 0, 0});
    // A PNG checksum covers the chunk's name and data but not its length field, hence 4 + 13 = 17
    // bytes from offset 12, after the 8-byte signature and the 4-byte length.
    const unsigned long crc = crc32(0, file.data() + 12, 17);
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(crc >> shift));
    return file;
}

TEST_F(MaskPicture, BadFilesSayWhatIsWrong) {
    const auto pixels = RgbaBytes();
    ASSERT_TRUE(WritePng(folder.File("whole.png"), PNG_FORMAT_RGBA, pixels.data(), nullptr, 0));
    std::ifstream whole(folder.File("whole.png"), std::ios::binary);
    std::vector<std::uint8_t> cut((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    cut.resize(cut.size() / 2);
    WriteBytes(folder.File("cut.png"), cut);
    WriteBytes(folder.File("text.png"), {'h', 'e', 'l', 'l', 'o', '\n'});
    WriteBytes(folder.File("empty.bmp"), {});
    // 10001 x 10000 is 100,010,000 pixels, one column more than the limit of 100,000,000 allows.
    // Nothing follows the header, so the refusal has to come from the declared size.
    WriteBytes(folder.File("huge.png"), PngHeaderOnly(10001, 10000));
    WriteBytes(folder.File("huge.bmp"), BitmapFile(24, 20000, 20000, {}));
    WriteBytes(folder.File("white.bmp"), BitmapFile(24, 2, 2, std::vector<Rgba>(4, {255, 255, 255, 255})));
    std::filesystem::create_directory(folder.File("folder.png"));

    struct Case {
        const char* name;
        MaskError error;
        const char* says;
    };
    // The text in `says` is only a part of the message, which must name the file's path as well.
    // The first two are the system's own words for the failure.
    const Case cases[] = {
        {"missing.png", MaskError::CannotOpen, "No such file or directory"},
        {"folder.png", MaskError::CannotOpen, "Is a directory"},
        {"text.png", MaskError::NotAPicture, "is not a PNG or BMP picture"},
        {"empty.bmp", MaskError::NotAPicture, "is not a PNG or BMP picture"},
        {"cut.png", MaskError::Damaged, "is a damaged picture: the file ends early"},
        {"huge.png", MaskError::TooLarge, "10001 x 10000 pixels; a mask picture may have at most 100000000"},
        {"huge.bmp", MaskError::TooLarge, "20000 x 20000 pixels"},
        {"white.bmp", MaskError::NoInk, "has no dark pixel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        const MaskResult result = ReadMaskPicture(path);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(result.mask);
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

TEST_F(MaskPicture, MakeMaskReadsThePictureOfItsSource) {
    const std::string path = folder.File("source.png");
    const auto pixels = RgbaBytes();
    ASSERT_TRUE(WritePng(path, PNG_FORMAT_RGBA, pixels.data(), nullptr, 0));
    ExpectDarkAsCases(MakeMask({MaskSource::Kind::Picture, path}), false);
    // An error in reading the picture comes through MakeMask as the same error code.
    EXPECT_EQ(MakeMask({MaskSource::Kind::Picture, folder.File("none.png")}).error, MaskError::CannotOpen);
}

// A PNG made chunk by chunk, so that tests can break any part of it.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Appends one chunk: length, name, data and checksum. The length is whatever `declared` says, even
// if it disagrees with the data, while the checksum is right for the bytes actually written.
// `type` must point to at least four characters.
void PutChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data,
              std::uint32_t declared) {
    PutBig(file, declared);
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    PutBig(file, static_cast<std::uint32_t>(crc32(0, file.data() + start, static_cast<uInt>(file.size() - start))));
}

std::vector<std::uint8_t> Deflated(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the largest size the packed data can reach, so the buffer is big enough;
    // compress2 then puts the real size in `size`, and the vector is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
    packed.resize(size);
    return packed;
}

// A black 8-bit grey picture of `width` x `height` whose image data holds
// `extraBytes` more zeros than its rows need, with `between` chunks before
// the image data.
std::vector<std::uint8_t> GreyPng(std::uint32_t width, std::uint32_t height, std::size_t extraBytes,
                                  const std::vector<std::uint8_t>& between = {}) {
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBig(header, width);
    PutBig(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    PutChunk(file, "IHDR", header, 13);
    file.insert(file.end(), between.begin(), between.end());
    // Each row takes one filter byte besides its pixels, so 8 x 8 needs 9 * 8 = 72 bytes. Zeros
    // serve for both: filter type 0 leaves a row as it is, and grey 0 is black.
    const auto idat = Deflated(std::vector<std::uint8_t>(std::size_t(width + 1) * height + extraBytes, 0));
    PutChunk(file, "IDAT", idat, static_cast<std::uint32_t>(idat.size()));
    PutChunk(file, "IEND", {}, 0);
    return file;
}

// Takes its argument by value, so the caller's bytes stay whole and can be used for further cases.
std::vector<std::uint8_t> FirstHalf(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Files made to hurt a reader: each is refused with its reason, and none
// is taken as a picture of another shape.
TEST_F(MaskPicture, HostileFilesAreRefusedWithTheirReason) {
    std::vector<std::uint8_t> hugeChunk;
    // The chunk holds three bytes but declares a length just below 2^31 - 1, the most a PNG chunk
    // may have, so the number is legal in itself.
    PutChunk(hugeChunk, "zTXt", {'a', 0, 0}, 0x7ffffff0);
    std::vector<std::uint8_t> oddName;
    // The name is written as separate literals because a hexadecimal escape takes in every hex
    // digit after it: joined to the first escape, A and b would be read as part of it.
    PutChunk(oddName, "\xff" "Ab" "\x80", {1, 2, 3}, 3);
    auto badCrc = GreyPng(8, 8, 0);
    badCrc[badCrc.size() - 16] ^= 0x40;  // inside the image data
    std::vector<Rgba> black(64, {0, 0, 0, 255});
    const auto wholeBmp = BitmapFile(24, 8, 8, black);
    auto rle = wholeBmp;
    // The compression field lies 16 bytes into the information header, at 14 + 16 = 30; only its
    // low byte has to change.
    rle[30] = 1;  // run-length compression
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        MaskError error;
        const char* says;
    };
    // For bomb.png the rows need 65 * 48 = 3120 bytes, but the data unpacks to 16 MiB more. Half
    // of the 246-byte bitmap keeps the whole header and two full rows of eight. The negative
    // height in huge.bmp is to be reported without its sign.
    const Case cases[] = {
        {"bomb.png", GreyPng(64, 48, 16 << 20), MaskError::Damaged, "is a damaged picture"},
        {"huge-chunk.png", GreyPng(8, 8, 0, hugeChunk), MaskError::Damaged, "chunk data is too large"},
        {"odd-name.png", GreyPng(8, 8, 0, oddName), MaskError::Damaged, "is a damaged picture"},
        {"bad-crc.png", badCrc, MaskError::Damaged, "CRC"},
        {"short-data.png", GreyPng(8, 8, 0), MaskError::Damaged, "is a damaged picture"},
        {"cut.png", FirstHalf(GreyPng(300, 300, 0)), MaskError::Damaged, "the file ends early"},
        {"cut.bmp", FirstHalf(wholeBmp), MaskError::Damaged, "the file ends before its last row"},
        {"header-only.bmp", std::vector<std::uint8_t>(wholeBmp.begin(), wholeBmp.begin() + 30), MaskError::Damaged,
         "the file ends before the end of its header"},
        {"rle.bmp", rle, MaskError::NotAPicture, "compression 1 is not supported"},
        {"huge.bmp", BitmapFile(24, 1, -200'000'000, {}), MaskError::TooLarge, "1 x 200000000 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = c.bytes;
        if (std::string(c.name) == "short-data.png") {
            bytes = GreyPng(8, 4, 0);
            // The height is stored high byte first at offsets 20 to 23, so its low byte is at 23.
            // The eight rows now claimed need 72 bytes, and the data unpacks to 36.
            bytes[23] = 8;  // the header claims eight rows, the data holds four
            // The header's checksum is renewed and stored right behind the 17 bytes it covers, at
            // 12 + 17 = 29. Otherwise the file would be refused for its checksum and the missing
            // rows never noticed.
            const auto crc = crc32(0, bytes.data() + 12, 17);
            for (int k = 0; k < 4; ++k) bytes[29 + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
        }
        const std::string path = folder.File(c.name);
        WriteBytes(path, bytes);
        const MaskResult result = ReadMaskPicture(path);
        EXPECT_EQ(result.error, c.error) << result.message;
        EXPECT_FALSE(result.mask);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        // Messages must be plain ASCII even where the file supplies other bytes, as the chunk name
        // in odd-name.png does.
        for (const char byte : result.message) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << result.message;
    }
}

// A FIFO could only block; a device or a folder is no picture either. A
// reader that waited would be freed by a writer after the deadline.
TEST_F(MaskPicture, OnlyRegularFilesAreOpenedAndNoneIsWaitedFor) {
    const std::string fifo = folder.File("mask.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        MaskError error;
        const char* says;
    };
    // /dev/null does not block but reads as empty, which in a regular file gives NotAPicture (see
    // empty.bmp). Expecting NotAFile shows that the kind of file is what decides.
    const Case cases[] = {
        {fifo, MaskError::NotAFile, "is not a regular file"},
        {"/dev/null", MaskError::NotAFile, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The launch policy must be given: a deferred call would not start until `get`, and
        // wait_for would then never report it ready.
        auto read = std::async(std::launch::async, [&] { return ReadMaskPicture(c.path); });
        const bool answered = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        // A future from std::async waits for its thread when destroyed. Without a writer to
        // release the reader, the failed assertion below would leave this scope and hang there
        // instead of reporting.
        if (!answered) ::close(::open(c.path.c_str(), O_WRONLY));
        ASSERT_TRUE(answered) << "the reader waited for a writer";
        const MaskResult result = read.get();
        EXPECT_EQ(result.error, c.error);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

// Pictures halvek never writes but other programs do: interlaced and 16-bit
// PNGs, bitmaps stored top row first and of 16 bits a pixel.
void WritePngWithLibpng(const std::string& path, int colorType, int depth, int interlace) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, 23, 17, depth, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const int sampleBytes = depth / 8;
    std::vector<std::vector<std::uint8_t>> rows(17, std::vector<std::uint8_t>(23 * channels * sampleBytes));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x)
            for (int k = 0; k < channels * sampleBytes; ++k) {
                // A 16-bit sample 0x7FFF is dark by its high byte, 0x8000 light.
                const bool dark = Pattern::Dark(x, y), low = sampleBytes == 2 && k % 2 == 1;
                // PNG stores 16-bit samples high byte first, so odd k is the low byte. The two
                // values differ by just 1, yet reducing them to 8 bits gives 127 and 128, by
                // dropping the low byte as well as by rounding. The low bytes alone would give the
                // opposite picture.
                const std::uint8_t high = sampleBytes == 2 ? (dark ? 0x7f : 0x80) : (dark ? 0x00 : 0xff);
                rows[y][(x * channels) * sampleBytes + k] = low ? (dark ? 0xff : 0x00) : high;
            }
        pointers.push_back(rows[y].data());
    }
    // Takes the whole picture at once and makes the seven Adam7 passes itself. The row buffers
    // must stay where they are until then, since `pointers` refers into them.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

TEST_F(MaskPicture, ReadsInterlacedAndDeepPngsAndOtherBitmaps) {
    struct PngCase {
        const char* name;
        int colorType, depth, interlace;
    };
    const PngCase pngs[] = {
        {"adam7-rgb.png", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7},
        {"adam7-grey16.png", PNG_COLOR_TYPE_GRAY, 16, PNG_INTERLACE_ADAM7},
        {"rgb16.png", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE},
    };
    for (const PngCase& c : pngs) WritePngWithLibpng(folder.File(c.name), c.colorType, c.depth, c.interlace);
    std::vector<Rgba> pixels;
    for (std::int32_t y = 0; y < 17; ++y)
        for (std::int32_t x = 0; x < 23; ++x) pixels.push_back(Pattern::Dark(x, y) ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255});
    // Top row first: the height is negative and the rows are stored in
    // reading order, which BitmapFile gives by writing them reversed.
    auto topDown = BitmapFile(24, 23, 17, std::vector<Rgba>(pixels.rbegin(), pixels.rend()));
    // The height field is at 14 + 8 = 22. The value -17 is stored in two's complement, low byte
    // first.
    for (int k = 0; k < 4; ++k) topDown[22 + k] = static_cast<std::uint8_t>(std::uint32_t(-17) >> (8 * k));
    // Reversing the pixel list turned the picture by 180 degrees, so the rows are in place but
    // each runs right to left. Each row is 72 bytes, 69 of pixels and 3 of padding, and only the
    // 69 are turned round. This swaps blue and red too, which changes nothing in black and white.
    for (std::int32_t y = 0; y < 17; ++y) std::reverse(topDown.begin() + 54 + y * 72, topDown.begin() + 54 + y * 72 + 69);
    WriteBytes(folder.File("top-down.bmp"), topDown);
    std::vector<std::string> names{"top-down.bmp"};
    for (const PngCase& c : pngs) names.push_back(c.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const MaskResult result = ReadMaskPicture(folder.File(name));
        ASSERT_TRUE(result.ok()) << result.message;
        ASSERT_EQ(result.mask->width(), 23);
        ASSERT_EQ(result.mask->height(), 17);
        for (std::int32_t y = 0; y < 17; ++y)
            for (std::int32_t x = 0; x < 23; ++x) ASSERT_EQ(result.mask->IsDark(x, y), Pattern::Dark(x, y)) << x << ", " << y;
    }
}

} // namespace
} // namespace shape
