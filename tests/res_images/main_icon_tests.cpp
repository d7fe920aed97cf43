/*
 * Checks the program's embedded icon from its directory down to its pixels. The fixture loads the
 * resource and IconFile splits it into entries; the tests then compare the directory with the
 * required images, the placement of the images, the bitmap headers, and the colours against the
 * mask. The last two tests decode with Qt instead, so the file is judged by an independent reader
 * as well. Bitmap checks run only on what DibEntries returns, because IconFile's pixel methods
 * make no sense on PNG data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

#include "icon_file.h"
#include "resource_bytes.h"

namespace {

using Entry = IconFile::Entry;

// (side, bits per pixel) of every image the icon must hold.
std::vector<std::pair<int, int>> RequiredImages() {
    // Three depths at four sizes make twelve, and the 256-pixel image the thirteenth. Sorting lets
    // the test ignore the order of the directory.
    std::vector<std::pair<int, int>> required;
    for (int bits : {4, 8, 32})
        for (int side : {16, 24, 32, 48})
            required.emplace_back(side, bits);
    required.emplace_back(256, 32);
    std::sort(required.begin(), required.end());
    return required;
}

// The eight-byte PNG signature tells the two kinds apart, as a bitmap entry starts with its header
// size instead.
bool IsPng(const QByteArray& image) { return image.startsWith("\x89PNG\r\n\x1a\n"); }

// Opaque colours of an image, and how many pixels are opaque.
std::pair<QSet<QRgb>, int> OpaqueColours(const QImage& image) {
    // Only fully opaque pixels count, so blended edge pixels cannot push up the number of colours.
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                colours.insert(image.pixel(x, y));
                ++opaque;
            }
    return {colours, opaque};
}

class MainIcon : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the icon is read and parsed afresh every
    // time.
    IconFile icon{ReadResource(QStringLiteral(":/res/halvek.ico"))};

    std::vector<Entry> DibEntries() const {
        std::vector<Entry> dibs;
        std::copy_if(icon.entries().begin(), icon.entries().end(), std::back_inserter(dibs),
                     [this](const Entry& e) { return !IsPng(icon.imageBytes(e)); });
        return dibs;
    }
};

TEST_F(MainIcon, DirectoryListsThirteenSquareImagesOfTheRequiredSizesAndDepths) {
    ASSERT_GE(icon.bytes().size(), IconFile::kHeaderBytes) << "missing or truncated";
    EXPECT_EQ(icon.reserved(), 0u);
    EXPECT_EQ(icon.type(), 1u) << "1 marks an icon, 2 a cursor";
    std::vector<std::pair<int, int>> listed;
    for (const Entry& e : icon.entries()) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        EXPECT_EQ(e.width, e.height);
        EXPECT_EQ(e.planes, 1);
        // The count is a single byte, so 256 colours cannot be written and 8-bit images have 0,
        // like those without a palette.
        EXPECT_EQ(e.colourCount, e.bitsPerPixel == 4 ? 16 : 0);
        listed.emplace_back(e.width, e.bitsPerPixel);
    }
    std::sort(listed.begin(), listed.end());
    // Comparing the sorted lists catches a missing, an extra and a repeated image alike.
    EXPECT_EQ(listed, RequiredImages());
}

TEST_F(MainIcon, EveryImageLiesInsideTheFileAndNoneOverlap) {
    std::vector<Entry> byOffset = icon.entries();
    ASSERT_FALSE(byOffset.empty());
    // The directory need not follow the order of the data, so the entries are sorted by offset
    // before neighbours are compared.
    std::sort(byOffset.begin(), byOffset.end(), [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
    // The first image may start only after the directory: with 13 entries that is 6 + 16 * 13 =
    // 214.
    std::uint64_t end = IconFile::kHeaderBytes + IconFile::kEntryBytes * byOffset.size();
    for (const Entry& e : byOffset) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        EXPECT_GT(e.bytes, 0u);
        // Gaps between images are allowed, overlaps are not.
        EXPECT_GE(e.offset, end) << "overlaps the directory or the image before it";
        // Widened before adding, so a huge offset and size cannot wrap round to a small end.
        end = std::uint64_t{e.offset} + e.bytes;
    }
    EXPECT_LE(end, static_cast<std::uint64_t>(icon.bytes().size()));
}

TEST_F(MainIcon, BitmapImagesHaveHeadersMatchingTheirDirectoryEntries) {
    const std::vector<Entry> dibs = DibEntries();
    EXPECT_EQ(dibs.size(), 12u) << "all but the 256-pixel image are bitmaps";
    for (const Entry& e : dibs) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        const QByteArray& b = icon.bytes();
        EXPECT_EQ(U32(b, e.offset), IconFile::kInfoHeaderBytes);
        EXPECT_EQ(I32(b, e.offset + 4), e.width);
        // The header's height covers both parts, so a 48-pixel image records 96.
        EXPECT_EQ(I32(b, e.offset + 8), 2 * e.height) << "colour rows and mask rows";
        EXPECT_EQ(U16(b, e.offset + 12), 1u);
        EXPECT_EQ(U16(b, e.offset + 14), static_cast<std::uint32_t>(e.bitsPerPixel));
        EXPECT_EQ(U32(b, e.offset + 16), 0u) << "uncompressed";
        // A palette may be shorter than its depth allows, but not longer.
        EXPECT_LE(icon.paletteEntries(e), e.bitsPerPixel <= 8 ? 1 << e.bitsPerPixel : 0);
        // Exact equality: the size must account for header, palette, colour rows and mask, with
        // nothing left over.
        EXPECT_EQ(e.bytes, icon.expectedDibBytes(e));
    }
}

// Where the mask hides a pixel, its colour is drawn with exclusive-or, so
// anything but black would show as inverted specks round the icon.
TEST_F(MainIcon, PixelsTheMaskHidesAreBlackAndAlphaAgreesWithTheMask) {
    for (const Entry& e : DibEntries()) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        int hidden = 0;
        for (int y = 0; y < e.height; ++y) {
            for (int x = 0; x < e.width; ++x) {
                const std::uint32_t bits = icon.colourBits(e, x, y);
                const bool hides = icon.maskHides(e, x, y);
                hidden += hides;
                if (e.bitsPerPixel == 32) {
                    // Only alpha 0 may be masked, so a faint but visible pixel must stay unmasked.
                    EXPECT_EQ(hides, qAlpha(bits) == 0) << "at " << x << "," << y;
                }
                // At 32 bits the value is already the colour, while lower depths hold an index
                // into the palette.
                const QRgb colour = e.bitsPerPixel == 32 ? bits : icon.paletteColour(e, bits);
                if (hides) {
                    // Alpha is left out of the comparison. The check is fatal so that a bad image
                    // stops at its first wrong pixel instead of reporting thousands.
                    ASSERT_EQ(colour & 0xFFFFFFu, 0u) << "at " << x << "," << y;
                }
            }
        }
        // At 16 pixels, fewer than 128 of the 256 may be hidden.
        EXPECT_LT(hidden, e.width * e.height / 2) << "the motif is mostly hidden";
    }
}

TEST_F(MainIcon, LargestImageIsAPngWithTransparentCornersAndAnOpaqueMaze) {
    const auto large = std::find_if(icon.entries().begin(), icon.entries().end(),
                                    [](const Entry& e) { return e.width == 256; });
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(large, icon.entries().end());
    const QByteArray png = icon.imageBytes(*large);
    ASSERT_TRUE(IsPng(png));
    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(256, 256));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    const auto [colours, opaque] = OpaqueColours(image);
    // 65536 * 9 / 10 rounds down to 58982 opaque pixels.
    EXPECT_GE(opaque, 256 * 256 * 9 / 10);
    EXPECT_GE(colours.size(), 3) << "walls, floor and the way through";
}

// Decoded by the image library's own icon reader: every image comes out at its
// size and shows the maze in at least three colours.
TEST_F(MainIcon, EveryImageDecodesToAMostlyOpaqueMaze) {
    // Qt reads icons through an optional plugin, so its absence is reported here and not as a
    // fault of the icon.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
    // QBuffer works on an array it does not own and wants a non-const pointer, so this copy has to
    // outlive the reader.
    QByteArray data = icon.bytes();
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    // Fatal, because the loop uses one index for both the directory and the reader.
    ASSERT_EQ(reader.imageCount(), static_cast<int>(icon.entries().size()));
    for (std::size_t i = 0; i < icon.entries().size(); ++i) {
        const Entry& e = icon.entries()[i];
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
        // Converted so that images of every depth are counted in the same 32-bit format.
        const auto [colours, opaque] = OpaqueColours(image.convertToFormat(QImage::Format_ARGB32));
        // Looser than for the large image alone: a 16-pixel image needs 192 of its 256 pixels
        // opaque.
        EXPECT_GE(opaque, e.width * e.height * 3 / 4);
        EXPECT_GE(colours.size(), 3) << "walls, floor and the way through";
    }
}

} // namespace
