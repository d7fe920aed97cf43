/*
 * Checks how a strip of 16-pixel images is cut into single images, from bytes in memory and from a
 * file on disk. The helpers build bitmap files, through Qt or byte by byte, and give neighbouring
 * cells different colours so that a wrong cut or order shows. Other cases spoil a good strip in
 * one respect, or sit exactly at a limit and just past it. The file tests write into a temporary
 * folder of their own, removed when the test ends.
 */
#include "platform/user_images/user_images.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include <sys/stat.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// Hue steps of 47 degrees keep neighbours apart: cells 0 to 3 get 0, 47, 94 and 141.
QRgb CellColour(int index) {
    return QColor::fromHsv((index * 47) % 360, 200, 220).rgb();
}

// A bitmap file of `width` x `height` pixels whose 16-pixel cells are each
// filled with CellColour(cell), written from an image of `format`.
QByteArray StripBmp(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, CellColour(x / kUserImageSide));
        }
    }
    // Converted after painting, because setPixel on a palette image takes an index instead of a
    // colour.
    image = image.convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Expects `size` to be no less than the present length. The zeros land after the pixel data, so
// the header and the picture stay as they were.
QByteArray PaddedTo(QByteArray bytes, qint64 size) {
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// The stream is a temporary, closed at the end of its statement, so the file is complete before
// the path is returned. A second call with the same folder overwrites the first file.
std::string WriteFile(const testing_support::TempFolder& folder, const QByteArray& bytes) {
    const std::string path = folder.File("UserImages.bmp");
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

TEST(ReadUserImageStrip, SplitsTheStripIntoImagesLeftToRight) {
    const QList<QImage> images = ReadUserImageStrip(StripBmp(64, 16));
    ASSERT_EQ(images.size(), 4);
    for (int i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].size(), QSize(16, 16));
        // Opposite corners are compared, so a cut that is off by one pixel takes in a neighbour's
        // colour and fails.
        EXPECT_EQ(images[i].pixel(0, 0), CellColour(i)) << i;
        EXPECT_EQ(images[i].pixel(15, 15), CellColour(i)) << i;
    }
    EXPECT_EQ(ReadUserImageStrip(StripBmp(16, 16)).size(), 1);
}

// Lowest byte first: 40 in 4 bytes becomes hex 28 00 00 00.
void AppendLe(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A run-length (8-bit) bitmap file `width` pixels wide and 16 high, all of
// palette colour 1, white; a few bytes per row whatever the width.
QByteArray Rle8StripBmp(int width) {
    QByteArray pixels;
    for (int row = 0; row < kUserImageSide; ++row) {
        // A run is a count byte and a colour index, and a count ends at 255: 300 pixels take two
        // runs, 255 and 45.
        for (int left = width; left > 0; left -= 255) {
            pixels.append(static_cast<char>(std::min(left, 255)));
            pixels.append('\x01');
        }
        // Zero, zero ends a row, and zero, one below ends the bitmap. The explicit length is
        // needed because the literal starts with a null byte.
        pixels.append("\x00\x00", 2);
    }
    pixels.append("\x00\x01", 2);
    // File header, info header and two palette entries of 4 bytes: the pixels start at byte 62.
    const quint32 offset = 14 + 40 + 8;
    QByteArray bytes("BM");
    AppendLe(bytes, offset + pixels.size(), 4);
    AppendLe(bytes, 0, 4);
    AppendLe(bytes, offset, 4);
    // The info header's fields in file order; the 1 after the 8 bits a pixel selects run-length
    // coding, and the later 2 is the number of palette colours.
    for (const auto& [value, size] : {std::pair{40u, 4}, {quint32(width), 4}, {16u, 4}, {1u, 2}, {8u, 2},
                                      {1u, 4}, {quint32(pixels.size()), 4}, {0u, 4}, {0u, 4}, {2u, 4}, {0u, 4}}) {
        AppendLe(bytes, value, size);
    }
    bytes.append("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    return bytes + pixels;
}

// `bytes` with the header's width and height replaced.
QByteArray WithClaimedSize(QByteArray bytes, qint32 width, qint32 height) {
    // Width and height lie at bytes 18 and 22 and are copied in the machine's byte order, which is
    // the file's on a little-endian one. The pixel data and the stored file size stay untouched,
    // so a header can claim more than the file holds.
    std::memcpy(bytes.data() + 18, &width, sizeof width);
    std::memcpy(bytes.data() + 22, &height, sizeof height);
    return bytes;
}

// A strip written bottom-up, as usual, turned into a top-down file: every
// row is alike, so only the height's sign changes.
QByteArray TopDownStripBmp(int width) {
    return WithClaimedSize(StripBmp(width, kUserImageSide), width, -kUserImageSide);
}

TEST(ReadUserImageStrip, ReadsEachPixelLayout) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int expected;
    };
    const Case cases[] = {
        {"24 bits", StripBmp(48, 16), 3},
        {"8-bit palette", StripBmp(48, 16, QImage::Format_Indexed8), 3},
        {"top-down", TopDownStripBmp(32), 2},
    };
    for (const Case& c : cases) {
        const QList<QImage> images = ReadUserImageStrip(c.bytes);
        ASSERT_EQ(images.size(), c.expected) << c.name;
        for (int i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i].pixel(8, 8), CellColour(i)) << c.name << " image " << i;
        }
    }
    // Two colours cannot keep the cell colours, so just the number of images is compared.
    const QList<QImage> mono = ReadUserImageStrip(StripBmp(32, 16, QImage::Format_Mono));
    EXPECT_EQ(mono.size(), 2);
    const QList<QImage> rle = ReadUserImageStrip(Rle8StripBmp(48));
    ASSERT_EQ(rle.size(), 3);
    EXPECT_EQ(rle[2].pixel(15, 15), qRgb(255, 255, 255));
}

TEST(ReadUserImageStrip, TakesStripsUpToTheWidthTheFileLimitHoldsAtOneBitPerPixel) {
    // At 1 bit a pixel, 409600 pixels are 51200 bytes a row, and 16 rows make 819200, the whole
    // file limit.
    EXPECT_EQ(kUserImagesMaxStripWidth, 409600);
    // Run-length coding keeps this file at 51520 bytes, far below the file limit, so the width
    // alone decides. The next strip is one full cell wider and still a multiple of 16.
    EXPECT_EQ(ReadUserImageStrip(Rle8StripBmp(kUserImagesMaxStripWidth)).size(), 25600);
    EXPECT_TRUE(ReadUserImageStrip(Rle8StripBmp(kUserImagesMaxStripWidth + 16)).isEmpty());
}

TEST(ReadUserImageStrip, RefusesWhatIsNotAStripOf16x16Bitmaps) {
    const QByteArray valid = StripBmp(64, 16);
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    // Has the size of a valid strip, so the file format is what must get it refused.
    QImage(64, 16, QImage::Format_RGB32).save(&pngBuffer, "PNG");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The last case claims 128 x 16, an acceptable strip size, over data for 64 x 16, so the
    // shortage of pixels is all that gives it away.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(4000, '\x5a')},
        {"header cut short", valid.left(10)},
        {"info header cut short", valid.left(30)},
        {"pixel data cut short", valid.left(valid.size() / 2)},
        {"height 32", StripBmp(64, 32)},
        {"height 15", StripBmp(64, 15)},
        {"width not a multiple of 16", StripBmp(40, 16)},
        {"not a bitmap", png},
        {"huge claimed size", WithClaimedSize(valid, 0x7FFFFFF0, 0x7FFFFFF0)},
        {"more pixels claimed than held", WithClaimedSize(valid, 128, 16)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ReadUserImageStrip(c.bytes).isEmpty()) << c.name;
    }
}

TEST(LoadUserImages, AcceptsAFileOfExactlyTheLimit) {
    const testing_support::TempFolder folder;
    const QByteArray bytes = PaddedTo(StripBmp(64, 16), kUserImagesMaxFileBytes);
    ASSERT_EQ(bytes.size(), 819200);
    const QList<QImage> images = LoadUserImages(QString::fromStdString(WriteFile(folder, bytes)));
    ASSERT_EQ(images.size(), 4);
    // The last image is checked too, to show that the padding did not disturb the strip.
    EXPECT_EQ(images[3].pixel(8, 8), CellColour(3));
}

TEST(LoadUserImages, IgnoresAFileOneByteOverTheLimit) {
    const testing_support::TempFolder folder;
    // Same strip as in the test above, one byte longer, so the length is the only difference.
    const QByteArray bytes = PaddedTo(StripBmp(64, 16), kUserImagesMaxFileBytes + 1);
    EXPECT_TRUE(LoadUserImages(QString::fromStdString(WriteFile(folder, bytes))).isEmpty());
}

TEST(LoadUserImages, MissingOrSpecialPathsGiveNoImages) {
    const testing_support::TempFolder folder;
    const std::string fifo = folder.File("pipe.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nothing ever writes to the pipe and /dev/zero has no end, so a loader that simply opened and
    // read them could hang instead of failing.
    for (const std::string& path : {folder.File("absent.bmp"), folder.path().string(), fifo,
                                    std::string("/dev/zero"), std::string()}) {
        EXPECT_TRUE(LoadUserImages(QString::fromStdString(path)).isEmpty()) << path;
    }
}

TEST(LoadUserImages, ReadsTheFileAtARelativePath) {
    const testing_support::TempFolder folder;
    WriteFile(folder, StripBmp(32, 16));
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const QList<QImage> images = LoadUserImages(QStringLiteral("./UserImages.bmp"));
    // The working folder belongs to the whole process, so it is put back before the check and
    // before the temporary folder is removed.
    std::filesystem::current_path(previous);
    EXPECT_EQ(images.size(), 2);
}

} // namespace
} // namespace platform
