#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>

#include "docview/zoomed_part.h"
#include "tests/canvas/canvas_pictures.h"

namespace {

using canvas_test::Picture;

struct PictureCase {
    std::string name;
    std::function<Picture()> make;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// Depths, window colours (one the 16-bit display rounds), thin and zero-wide
// cells, doors, the solution, and hexagons with thick walls.
const std::vector<PictureCase>& Pictures() {
    static const std::vector<PictureCase> cases = {
        {"square16_marks", [] { return canvas_test::SquarePicture({"", 20, 15, 200, 150, 16, platform::Rgb(250, 246, 233), true, true}); }},
        {"square24_plain", [] { return canvas_test::SquarePicture({"", 17, 11, 170, 143, 24, platform::Rgb(12, 200, 90), false, false}); }},
        {"square32_zero_wide_cells", [] { return canvas_test::SquarePicture({"", 40, 9, 30, 90, 32, platform::Rgb(255, 255, 255), true, false}); }},
        {"square32_solution", [] { return canvas_test::SquarePicture({"", 12, 12, 120, 120, 32, platform::Rgb(0, 0, 128), true, true}); }},
        {"hex24_solution", [] { return canvas_test::HexPicture(9, 7, 240, 180, 3, 24, true); }},
        {"hex16_thin", [] { return canvas_test::HexPicture(14, 10, 200, 160, 1, 16, false); }},
    };
    return cases;
}

class ZoomedPartTest : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        picture_ = GetParam().make();
        whole_ = canvas_test::WholePicture(*picture_);
    }
    QSize Zoomed(double zoom) const { return docview::ZoomedSizeOf(whole_.size(), zoom); }

    Picture picture_;
    QImage whole_;
};

TEST_P(ZoomedPartTest, AtOneEveryPixelIsThePictures) {
    const QRect all = whole_.rect();
    for (const QRect& part : {all, QRect(7, 5, 33, 21), QRect(all.width() - 19, all.height() - 13, 19, 13),
                              QRect(0, all.height() - 1, all.width(), 1)}) {
        const QImage made = docview::MakeZoomedPart(*picture_, 1, part);
        EXPECT_EQ(canvas_test::LargestDifference(made, whole_.copy(part)), 0)
            << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    }
}

TEST_P(ZoomedPartTest, AboveOneEachPixelIsTheNearestPicturePixel) {
    for (const double zoom : {std::numbers::sqrt2, 2.0, 3.0, 2 * std::numbers::sqrt2, 8.0, 32.0}) {
        const QSize zoomed = Zoomed(zoom);
        for (const QRect& asked : {QRect(0, 0, 150, 90), QRect(zoomed.width() - 77, zoomed.height() - 61, 77, 61),
                                  QRect(zoomed.width() / 3, zoomed.height() / 2, 256, 5)}) {
            const QRect part = asked & QRect(QPoint(), zoomed);
            const QImage made = docview::MakeZoomedPart(*picture_, zoom, part);
            EXPECT_EQ(canvas_test::LargestDifference(made, canvas_test::PlainZoom(whole_, zoom, part)), 0)
                << "zoom " << zoom << " at " << part.x() << "," << part.y();
        }
    }
}

// The weighted sums are added in another order than the plain way, so a
// mean exactly between two levels may round either way: one level apart.
TEST_P(ZoomedPartTest, BelowOneEachPixelIsTheMeanOfThoseItCovers) {
    for (const double zoom : {0.5, std::numbers::sqrt2 / 2, 0.25, 0.3, 0.9, 1.0 / 16, 0.013}) {
        const QRect all(QPoint(), Zoomed(zoom));
        const QImage made = docview::MakeZoomedPart(*picture_, zoom, all);
        EXPECT_LE(canvas_test::LargestDifference(made, canvas_test::PlainZoom(whole_, zoom, all)), 1)
            << "zoom " << zoom;
        const QRect inner(all.width() / 3, all.height() / 4, std::max(1, all.width() / 2), std::max(1, all.height() / 3));
        EXPECT_LE(canvas_test::LargestDifference(docview::MakeZoomedPart(*picture_, zoom, inner), made.copy(inner)), 1)
            << "a part of zoom " << zoom << " differs from the same part of the whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ZoomedPartTest, ::testing::ValuesIn(Pictures()),
                         [](const auto& info) { return info.param.name; });

// A line one pixel wide is never lost in a reduction, wherever it falls:
// the view column over it is darker by the share of it that the column
// covers, and the columns beside it stay the background.
TEST(ZoomedPartReduction, NoLineIsLostOrDoubled) {
    struct Row {
        double zoom;
        std::int32_t offset;
    };
    for (const Row row : {Row{1.0 / 16, 0}, Row{1.0 / 16, 7}, Row{1.0 / 16, 15}, Row{0.3, 4}, Row{0.3, 5},
                          Row{1.0 / 3, 2}}) {
        const canvas_test::StripesSource stripes(640, 64, 1000, row.offset);
        const QImage made = docview::MakeZoomedPart(stripes, row.zoom, QRect(0, 0, 10, 2));
        ASSERT_FALSE(made.isNull());
        int darkened = 0, darkness = 0;
        for (int x = 0; x < made.width(); ++x) {
            const int shade = 255 - qRed(made.pixel(x, 1));
            darkened += shade > 0 ? 1 : 0;
            darkness += shade;
            EXPECT_EQ(made.pixel(x, 0), made.pixel(x, 1));
        }
        EXPECT_EQ(darkened, 1) << "offset " << row.offset << " zoom " << row.zoom;
        EXPECT_NEAR(darkness, 255 * row.zoom, 1) << "offset " << row.offset << " zoom " << row.zoom;
    }
}

// Evenly spaced lines fade to grey: the ink of the lines is all there,
// spread over the view, and no view pixel is darker than the lines it can
// cover make it, as picking single picture pixels would.
TEST(ZoomedPartReduction, EvenLinesFadeEvenly) {
    constexpr int kPeriod = 5;
    for (const double zoom : {0.35, 1.0 / 7, 0.6, 0.125}) {
        const canvas_test::StripesSource stripes(2000, 4, kPeriod, 2);
        const QSize zoomed = docview::ZoomedSizeOf(QSize(2000, 4), zoom);
        const QImage made = docview::MakeZoomedPart(stripes, zoom, QRect(0, 0, zoomed.width(), 1));
        ASSERT_FALSE(made.isNull());
        double ink = 0;
        int darkest = 0;
        for (int x = 0; x < made.width(); ++x) {
            const int shade = 255 - qRed(made.pixel(x, 0));
            // Each view pixel's share of the picture's width.
            const double share = std::min(1 / zoom, 2000 - x / zoom) * zoom;
            ink += shade * share / zoom;
            darkest = std::max(darkest, shade);
        }
        EXPECT_NEAR(ink / 255, 2000 / kPeriod, 0.5 / zoom * made.width() / 255 + 1) << "zoom " << zoom;
        const int mostLines = int(std::floor(1 / (zoom * kPeriod))) + 1;
        EXPECT_LE(darkest, 255 * zoom * mostLines + 1) << "zoom " << zoom;
    }
}

// One view pixel over tens of thousands of picture pixels, as a tiny
// overview of a wide picture has, is still their mean.
TEST(ZoomedPartReduction, AViewPixelOverAWholeWideRowIsItsMean) {
    struct Row {
        std::int32_t width;
        std::int32_t period;
        int level;  // 255 × (1 − 1 / period), rounded
    };
    for (const Row row : {Row{20000, 4, 191}, Row{65536, 2, 128}, Row{30001, 1, 0}, Row{9000, 10, 230}}) {
        const canvas_test::StripesSource stripes(row.width, 3, row.period, 0);
        const QImage made = docview::MakeZoomedPart(stripes, 1.0 / row.width, QRect(0, 0, 1, 1));
        ASSERT_FALSE(made.isNull());
        EXPECT_NEAR(qRed(made.pixel(0, 0)), row.level, 1) << row.width << " wide, a line every " << row.period;
    }
}

// A tile of a very wide picture asks only for its own columns, and a strong
// reduction reads the picture a band at a time.
TEST(ZoomedPartReading, AsksOnlyForTheColumnsItShows) {
    struct Row {
        double zoom;
        QRect part;
        std::int32_t widest;
    };
    for (const Row row : {Row{1, QRect(8000, 0, 256, 64), 256}, Row{4, QRect(40000, 0, 256, 64), 64},
                          Row{1.0 / 16, QRect(500, 0, 256, 256), 4096}}) {
        const canvas_test::WatchedSource watched(std::make_shared<canvas_test::StripesSource>(16000, 4096, 9, 0));
        ASSERT_FALSE(docview::MakeZoomedPart(watched, row.zoom, row.part).isNull());
        EXPECT_LE(watched.widestPart(), row.widest) << "zoom " << row.zoom;
        EXPECT_LE(watched.mostBytes(), std::int64_t{1} << 20) << "zoom " << row.zoom;
    }
}

TEST(ZoomedPartErrors, NothingIsMadeOfWhatCannotBeShown) {
    const canvas_test::StripesSource stripes(100, 50, 3, 0);
    struct Row {
        const char* name;
        double zoom;
        QRect part;
    };
    for (const Row row : {Row{"zero zoom", 0, QRect(0, 0, 1, 1)}, Row{"negative zoom", -2, QRect(0, 0, 1, 1)},
                          Row{"no zoom", std::numeric_limits<double>::quiet_NaN(), QRect(0, 0, 1, 1)},
                          Row{"past the right edge", 1, QRect(0, 0, 101, 1)},
                          Row{"past the bottom at 2", 2, QRect(0, 99, 10, 2)},
                          Row{"above the top", 1, QRect(0, -1, 10, 2)}, Row{"empty part", 1, QRect(3, 3, 0, 5)}}) {
        EXPECT_TRUE(docview::MakeZoomedPart(stripes, row.zoom, row.part).isNull()) << row.name;
    }
}

// A source writing an index it has no colour for shows black there,
// never a colour read from beyond its table.
TEST(ZoomedPartErrors, AnIndexWithoutAColourIsBlack) {
    class Stray : public canvas_test::StripesSource {
    public:
        Stray() : StripesSource(8, 8, 100, 0) {}
        void Produce(std::int32_t, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
            for (std::int32_t k = 0; k < count; ++k) std::memset(indices + std::size_t(k) * stride, 200, 8);
        }
    };
    const Stray stray;
    for (const double zoom : {1.0, 3.0, 0.5, 0.3}) {
        const QImage made = docview::MakeZoomedPart(stray, zoom, QRect(0, 0, 2, 2));
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(made.pixel(1, 1), 0xFF000000u) << "zoom " << zoom;
    }
}

TEST(ZoomedPartErrors, StopsBetweenBandsWhenAsked) {
    const canvas_test::WatchedSource watched(std::make_shared<canvas_test::StripesSource>(4096, 4096, 9, 0));
    int asked = 0;
    const QImage made = docview::MakeZoomedPart(watched, 1.0 / 16, QRect(0, 0, 256, 256), [&] { return ++asked <= 2; });
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(watched.calls(), 2);
}

} // namespace
