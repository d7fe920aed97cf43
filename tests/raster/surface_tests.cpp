/*
 * Checks drawing on a surface, copying between surfaces and creating rasters. A surface draws into
 * whichever raster is selected, so the tests select one, draw through the surface and read the
 * pixels back from the raster itself. Lines start at the current position, which MoveTo sets and
 * LineTo moves on. Drawing outside the raster is clipped.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/raster/surface.h"

using platform::Pixel;

namespace {

constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kRed = 0xFF0000;

// A 12 × 8 white raster in a 32-bit surface, with a red pen selected.
class SurfaceTest : public testing::Test {
protected:
    // Also called in the middle of a test to wipe the picture. It doesn't reset the current
    // position, so a line drawn afterwards needs its own MoveTo.
    void SetUp() override {
        surface.SelectRaster(&raster);
        surface.FillRect({0, 0, 12, 8}, platform::Brush{platform::kWhite});
        surface.SelectPen(&red);
    }
    // Counts every pixel that isn't white as painted, so white drawing can't be seen here.
    std::set<std::pair<int, int>> Painted() const {
        std::set<std::pair<int, int>> painted;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                if (raster.At(x, y) != kWhite) painted.insert({x, y});
        return painted;
    }
    // The surface keeps the addresses of the raster and pen, as SelectionsReturnWhatTheyReplace
    // shows, so both must stay alive while it draws.
    platform::Raster raster = *platform::Raster::Create(12, 8, 32);
    platform::Surface surface{32};
    platform::Pen red{platform::Rgb(255, 0, 0)};
};

using Points = std::set<std::pair<int, int>>;

} // namespace

TEST_F(SurfaceTest, LinesPaintTheStartAndNotTheEnd) {
    struct Case {
        int x0, y0, x1, y1;
        Points painted;
    };
    const Case cases[] = {
        {2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}}},
        {5, 3, 2, 3, {{5, 3}, {4, 3}, {3, 3}}},
        {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {6, 6, 6, 6, {}},
        {10, 2, 14, 2, {{10, 2}, {11, 2}}},   // clipped at the right edge
        {-3, 7, 2, 7, {{0, 7}, {1, 7}}},      // clipped at the left edge
        {3, -5, 3, 1, {{3, 0}}},               // clipped at the top
        {20, 2, 25, 2, {}},                    // wholly outside
    };
    for (const Case& c : cases) {
        // Starts each case from a white raster, or pixels from the case before would count as
        // painted.
        SetUp();
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
        EXPECT_EQ(Painted(), c.painted) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        for (const auto& [x, y] : c.painted) EXPECT_EQ(raster.At(x, y), kRed);
    }
}

TEST_F(SurfaceTest, TheEndOfALineIsTheNextStart) {
    surface.MoveTo(1, 1);
    surface.LineTo(4, 1);
    surface.LineTo(4, 3);
    // The corner (4, 1) is left out by the first line as its end and painted by the second as its
    // start; (4, 3) stays white.
    EXPECT_EQ(Painted(), (Points{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

TEST_F(SurfaceTest, FillExcludesRightAndBottomAndClips) {
    surface.FillRect({2, 1, 4, 3}, platform::Brush{platform::Rgb(255, 0, 0)});
    EXPECT_EQ(Painted(), (Points{{2, 1}, {3, 1}, {2, 2}, {3, 2}}));
    // Clipped to the raster, this covers all 12 * 8 = 96 pixels.
    surface.FillRect({-5, -5, 100, 100}, platform::Brush{platform::Rgb(255, 0, 0)});
    EXPECT_EQ(Painted().size(), 96u);
    surface.FillRect({5, 5, 3, 3}, platform::Brush{platform::kWhite});
    EXPECT_EQ(Painted().size(), 96u) << "an empty rectangle fills nothing";
}

TEST_F(SurfaceTest, SelectionsReturnWhatTheyReplace) {
    auto other = *platform::Raster::Create(3, 3, 32);
    EXPECT_EQ(surface.SelectRaster(&other), &raster);
    EXPECT_EQ(&surface.raster(), &other);
    EXPECT_EQ(surface.SelectRaster(&raster), &other);

    // A raster whose depth differs from the surface's is refused with nullptr, as is a null
    // raster.
    auto otherDepth = *platform::Raster::Create(3, 3, 8);
    EXPECT_EQ(surface.SelectRaster(&otherDepth), nullptr);
    EXPECT_EQ(surface.SelectRaster(nullptr), nullptr);
    EXPECT_EQ(&surface.raster(), &raster) << "a refused selection changes nothing";

    const platform::Pen blue{platform::Rgb(0, 0, 255)};
    EXPECT_EQ(surface.SelectPen(&blue), &red);
    EXPECT_EQ(surface.SelectPen(&red), &blue);
}

TEST(Surface, ANewSurfaceDrawsInBlackOnItsOwnTinyRaster) {
    platform::Surface surface(32);
    EXPECT_EQ(surface.raster().width(), 1);
    EXPECT_EQ(surface.raster().height(), 1);
    // White first, so that the black pixel can only come from the line and the pen a new surface
    // starts with.
    surface.FillRect({0, 0, 1, 1}, platform::Brush{platform::kWhite});
    surface.MoveTo(0, 0);
    surface.LineTo(0, 5);
    EXPECT_EQ(surface.raster().At(0, 0), 0x000000u);
}

TEST(Surface, PenColoursAreShownAsTheDisplayShowsThem) {
    auto raster = *platform::Raster::Create(4, 1, 4);
    platform::Surface surface(4);
    surface.SelectRaster(&raster);
    const platform::Pen nearlyGrey{platform::Rgb(190, 195, 188)};
    surface.SelectPen(&nearlyGrey);
    surface.MoveTo(0, 0);
    surface.LineTo(4, 0);
    EXPECT_EQ(raster.At(0, 0), 0xC0C0C0u);
}

TEST(CopyBlock, CopiesAndClipsAtBothEnds) {
    auto sourceRaster = *platform::Raster::Create(5, 5, 32);
    auto targetRaster = *platform::Raster::Create(4, 4, 32);
    // Values run from 1 to 45, all different and none 0, so each copied pixel names its source and
    // 0 means not copied.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) sourceRaster.Row(y)[x] = static_cast<Pixel>(10 * y + x + 1);
    platform::Surface source(32), target(32);
    source.SelectRaster(&sourceRaster);
    target.SelectRaster(&targetRaster);

    // Target (1, 1) takes source (2, 3), which holds 33. The source ends after column 4 and row 4,
    // so only target columns 1 to 3 and rows 1 to 2 change.
    platform::CopyBlock(target, 1, 1, 10, 10, source, 2, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool copied = x >= 1 && y >= 1 && x - 1 + 2 < 5 && y - 1 + 3 < 5;
            const Pixel expected = copied ? static_cast<Pixel>(10 * (y - 1 + 3) + (x - 1 + 2) + 1) : 0;
            EXPECT_EQ(targetRaster.At(x, y), expected) << x << "," << y;
        }

    // Of the 3 × 3 block only its last pixel lands inside, bringing source (2, 2), or 23, to
    // target (0, 0).
    platform::CopyBlock(target, -2, -2, 3, 3, source, 0, 0);
    EXPECT_EQ(targetRaster.At(0, 0), 10u * 2 + 2 + 1);
    // The source row plus the height passes INT32_MAX, so clipping has to cope with sums beyond 32
    // bits.
    platform::CopyBlock(target, 0, 0, 4, 4, source, -100, INT32_MAX);  // nothing in range
    EXPECT_EQ(targetRaster.At(0, 0), 10u * 2 + 2 + 1);
}

TEST(Raster, RefusesSizesItCannotHold) {
    EXPECT_FALSE(platform::Raster::Create(0, 10, 32));
    EXPECT_FALSE(platform::Raster::Create(10, -1, 32));
    // In 32 bits this pixel count would wrap to 1 and look like a tiny raster.
    EXPECT_FALSE(platform::Raster::Create(INT32_MAX, INT32_MAX, 32)) << "16 EiB is never there";
    auto raster = platform::Raster::Create(7, 3, 24);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->width(), 7);
    EXPECT_EQ(raster->height(), 3);
    EXPECT_EQ(raster->format().depth(), 24);
}
