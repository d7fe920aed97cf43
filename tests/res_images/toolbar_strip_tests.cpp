/*
 * Checks two compiled-in toolbar bitmaps, one of 4 and one of 24 bits per pixel, from two angles.
 * The raw bytes are read as a resource and their header fields compared, while the drawings are
 * decoded through QImage into RGB32 so that both depths can be judged by plain colour values. Both
 * strips run through the parameterised tests; the palette test reads the 4-bit one alone, and the
 * last test compares the two pixel by pixel, relying on their order in the table.
 */
#include <gtest/gtest.h>

#include <QRgb>
#include <QImage>
#include <QList>
#include <QSet>

#include <ostream>
#include <string>

#include "resource_bytes.h"

namespace {

constexpr int kButtons = 4;
constexpr int kButtonSize = 16;
// qRgb sets alpha to 255, as does reading a pixel of an RGB32 image, so whole QRgb values can be
// compared without masking.
const QRgb kBackground = qRgb(192, 192, 192);

struct Strip {
    const char* path;
    int bitsPerPixel;
};

const Strip kStrips[] = {
    {":/res/toolbar128.bmp", 4},
    {":/res/toolbar129.bmp", 24},
};

QImage LoadStrip(const char* path) {
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

bool OnButtonEdge(int x, int y) {
    // Only x is folded into one square, because the strip is a single button tall: x = 31 gives
    // 15, the right edge of the second button.
    const int local = x % kButtonSize;
    return local == 0 || local == kButtonSize - 1 || y == 0 || y == kButtonSize - 1;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Strip;
// failures then show the path.
void PrintTo(const Strip& strip, std::ostream* os) { *os << strip.path; }

class ToolbarStrip : public testing::TestWithParam<Strip> {};

TEST_P(ToolbarStrip, HeaderDeclaresAnUncompressedBottomUpStripOfItsDepth) {
    const QByteArray bmp = ReadResource(QString::fromLatin1(GetParam().path));
    ASSERT_GE(bmp.size(), 54) << "missing or truncated";
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
    EXPECT_EQ(U32(bmp, 14), 40u) << "plain 40-byte info header";
    EXPECT_EQ(I32(bmp, 18), kButtons * kButtonSize);
    EXPECT_EQ(I32(bmp, 22), kButtonSize) << "positive height: rows stored bottom-up";
    EXPECT_EQ(U16(bmp, 26), 1u);
    EXPECT_EQ(U16(bmp, 28), static_cast<std::uint32_t>(GetParam().bitsPerPixel));
    EXPECT_EQ(U32(bmp, 30), 0u) << "uncompressed";
    // 64 pixels at 4 bits make a 32-byte row and 512 bytes in all; at 24 bits, 192 and 3072.
    const std::uint32_t pixelBytes = DibStride(kButtons * kButtonSize, GetParam().bitsPerPixel) * kButtonSize;
    EXPECT_EQ(U32(bmp, 10) + pixelBytes, static_cast<std::uint32_t>(bmp.size()))
        << "pixel rows run exactly to the end of the file";
}

TEST_P(ToolbarStrip, EachButtonIsDrawnOnTheBackgroundWithinItsOwnSquare) {
    const QImage strip = LoadStrip(GetParam().path);
    ASSERT_EQ(strip.size(), QSize(kButtons * kButtonSize, kButtonSize));
    for (int button = 0; button < kButtons; ++button) {
        QSet<QRgb> inks;
        int drawn = 0;
        for (int y = 0; y < kButtonSize; ++y) {
            for (int x = button * kButtonSize; x < (button + 1) * kButtonSize; ++x) {
                const QRgb pixel = strip.pixel(x, y);
                if (OnButtonEdge(x, y)) {
                    EXPECT_EQ(pixel, kBackground) << "button " << button << " at " << x << "," << y;
                }
                if (pixel != kBackground) {
                    ++drawn;
                    inks.insert(pixel);
                }
            }
        }
        EXPECT_GE(drawn, kButtonSize) << "button " << button << " is (nearly) blank";
        EXPECT_GE(inks.size(), 2) << "button " << button << " needs an outline and a fill";
    }
}

INSTANTIATE_TEST_SUITE_P(BothDepths, ToolbarStrip, testing::ValuesIn(kStrips),
                         [](const testing::TestParamInfo<Strip>& info) {
                             // Test names may not hold the slashes and dots of a path, so the
                             // depth serves, giving Bits4 and Bits24; two strips of equal depth
                             // would clash.
                             return "Bits" + std::to_string(info.param.bitsPerPixel);
                         });

TEST(ToolbarStrips, SixteenColourStripUsesTheStandardPaletteInOrder) {
    const QList<QRgb> standard = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    // Loaded without LoadStrip, since converting to RGB32 would drop the colour table.
    const QImage strip(QStringLiteral(":/res/toolbar128.bmp"));
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.colorTable(), standard);
}

// Both strips show the same four drawings: the high-colour one may shade a
// light grey part the 16-colour one paints in the background grey, but it
// never leaves out a pixel the 16-colour strip draws.
TEST(ToolbarStrips, HighColourStripDrawsEveryPixelTheSixteenColourStripDraws) {
    const QImage low = LoadStrip(kStrips[0].path);
    const QImage high = LoadStrip(kStrips[1].path);
    ASSERT_EQ(low.size(), high.size());
    for (int y = 0; y < low.height(); ++y) {
        for (int x = 0; x < low.width(); ++x) {
            if (low.pixel(x, y) != kBackground) {
                EXPECT_NE(high.pixel(x, y), kBackground) << "at " << x << "," << y;
            }
        }
    }
}

} // namespace
