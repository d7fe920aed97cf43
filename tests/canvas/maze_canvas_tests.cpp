/*
 * Tests MazeCanvas by painting onto images and comparing them with the zoomed picture made
 * directly. Painting asks for the missing tiles, workers make them, and onTilesReady reports them
 * through the event loop, so the helpers alternate between painting and running a loop. Tests of
 * timing put a WatchedSource under the canvas: while its gate is shut a worker stays held and the
 * test can see what is painted meanwhile. Such a gate has to be opened again before anything on
 * the test's own thread reads that source or waits for the worker.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

#include "docview/maze_canvas.h"
#include "docview/zoomed_part.h"
#include "tests/canvas/canvas_pictures.h"
#include "tests/framework/gui_test_environment.h"

namespace {

using canvas_test::Picture;
using docview::MazeCanvas;

// The alpha is FF because an RGB32 image gives its pixels back as opaque; otherwise no comparison
// with this would hold.
constexpr QRgb kUntouched = 0xFFFF00FF;

Picture SmallSquare(platform::ColorRef window = platform::Rgb(240, 236, 220)) {
    // The picture comes out as 630 × 430: the margins add 30 each way to the 600 × 400 given here.
    return canvas_test::SquarePicture({"", 60, 40, 600, 400, 32, window, true, true});
}

// Waits up to `ms` for onTilesReady; whether it came.
bool WaitForReady(MazeCanvas& canvas, int ms = 10000) {
    QEventLoop loop;
    bool arrived = false;
    canvas.onTilesReady = [&] {
        arrived = true;
        loop.quit();
    };
    // With the loop as its context the timer's call is dropped once the loop is gone. The handler
    // refers to locals in the same way, so it is cleared before returning.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    canvas.onTilesReady = nullptr;
    return arrived;
}

// `area` painted at `at` on an image of `size` filled with kUntouched.
QImage PaintOnce(MazeCanvas& canvas, const QRect& area, QPoint at = {}, QSize size = {}) {
    // A default QSize is (-1, -1), which counts as empty, so the image then takes the size of the
    // area.
    QImage image(size.isEmpty() ? area.size() : size, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    canvas.Paint(painter, area, at);
    return image;
}

// Paints until every tile of the area is made, waiting between; the last painting.
QImage PaintMade(MazeCanvas& canvas, const QRect& area, QPoint at = {}, QSize size = {}) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Asked before painting, not after. A tile that arrives between the two would otherwise
        // let an image painted without it be returned as complete. An incomplete painting is still
        // of use, since it asks for the missing tiles.
        const bool made = canvas.HasTiles(area);
        QImage image = PaintOnce(canvas, area, at, size);
        if (made) return image;
        if (!WaitForReady(canvas)) break;
    }
    ADD_FAILURE() << "the tiles never came";
    // The failure above does not end the test; the null image then differs in size from whatever
    // it is compared with.
    return {};
}

// What painting `area` at `at` on such an image must give: the zoomed
// picture's part there, the rest untouched.
QImage Expected(const platform::BandSource& picture, double zoom, const QRect& area, QPoint at, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kUntouched);
    // For the area (500, 300) of 400 × 300 on a 630 × 430 picture, 130 × 130 is left, drawn at
    // `at`; the rest keeps the fill. The reference uses docview's own MakeZoomedPart, so these
    // tests check how tiles are made, placed and joined, not the scaling itself.
    const QRect shown = area & QRect(QPoint(), docview::ZoomedSizeOf(QSize(picture.width(), picture.height()), zoom));
    QPainter painter(&image);
    painter.drawImage(shown.topLeft() - area.topLeft() + at, docview::MakeZoomedPart(picture, zoom, shown));
    return image;
}

class MazeCanvasTest : public ::testing::Test {
protected:
    // Event loops, timers and painting need an application object, so it is there before a test
    // body runs.
    MazeCanvasTest() { gui_test::Application(); }
};

// `at` is where the area's top left corner lands on an image of `size`. An image larger than the
// area leaves a border that has to stay untouched.
struct PaintCase {
    std::string name;
    double zoom;
    QRect area;
    QPoint at;
    QSize size;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

class MazeCanvasPaint : public MazeCanvasTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(MazeCanvasPaint, PaintsTheZoomedPictureOnceItsTilesAreMade) {
    const PaintCase& c = GetParam();
    for (const Picture& picture : {SmallSquare(), canvas_test::HexPicture(12, 9, 560, 420, 2, 24, true)}) {
        MazeCanvas canvas;
        canvas.SetPicture(picture);
        canvas.SetZoom(c.zoom);
        const QImage painted = PaintMade(canvas, c.area, c.at, c.size);
        EXPECT_EQ(canvas_test::LargestDifference(painted, Expected(*picture, c.zoom, c.area, c.at, c.size)), 0);
    }
}

// The cases cover areas that start inside a tile, reach past the picture or are painted at an
// offset. At a half the 630 × 430 picture is 315 × 215, so it ends inside the 400 × 300 area. The
// names become part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Zooms, MazeCanvasPaint,
    ::testing::Values(PaintCase{"whole_at_one", 1, QRect(0, 0, 630, 450), {}, QSize(630, 450)},
                      PaintCase{"across_tiles_at_one", 1, QRect(200, 100, 300, 280), QPoint(13, 7), QSize(320, 300)},
                      PaintCase{"beyond_the_picture", 1, QRect(500, 300, 400, 300), QPoint(5, 5), QSize(410, 310)},
                      PaintCase{"twice", 2, QRect(250, 240, 700, 500), QPoint(0, 0), QSize(700, 500)},
                      PaintCase{"root_two", std::numbers::sqrt2, QRect(17, 300, 600, 333), QPoint(1, 2), QSize(620, 340)},
                      PaintCase{"eight", 8, QRect(2000, 1900, 600, 300), QPoint(0, 0), QSize(600, 300)},
                      PaintCase{"half", 0.5, QRect(0, 0, 400, 300), QPoint(30, 20), QSize(450, 330)},
                      PaintCase{"a_seventh", 1.0 / 7, QRect(3, 2, 80, 60), QPoint(0, 0), QSize(80, 60)},
                      PaintCase{"root_half", std::numbers::sqrt2 / 2, QRect(260, 10, 200, 290), QPoint(0, 0),
                                QSize(200, 290)}),
    [](const auto& info) { return info.param.name; });

TEST_F(MazeCanvasTest, PaintingNeverWaitsForATileAndSaysWhenItComes) {
    auto watched = std::make_shared<canvas_test::WatchedSource>(SmallSquare(), true);
    MazeCanvas canvas;
    canvas.SetPicture(watched);
    const QRect area(0, 0, 400, 300);
    // The gate is opened further down on this same thread, so a Paint that waited for its tiles
    // would hang here.
    const QImage first = PaintOnce(canvas, area);
    ASSERT_TRUE(watched->WaitForHeldCall());  // a worker is at work, held
    const QImage second = PaintOnce(canvas, area);
    // Without any tile, the picture's background.
    const QRgb background = 0xFF000000u | watched->colors()[0];
    for (const QImage& image : {first, second})
        for (const QPoint p : {QPoint(0, 0), QPoint(399, 299), QPoint(200, 150)})
            EXPECT_EQ(image.pixel(p), background);
    EXPECT_FALSE(canvas.HasTiles(area));
    watched->Open();
    EXPECT_TRUE(WaitForReady(canvas));
    const QImage made = PaintMade(canvas, area);
    // Expected reads through the watched source too, which works only now that the gate is open.
    EXPECT_EQ(canvas_test::LargestDifference(made, Expected(*watched, 1, area, {}, area.size())), 0);
}

// Share of pixels of `image` that equal `expected`'s.
double Agreement(const QImage& image, const QImage& expected) {
    int same = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) same += image.pixel(x, y) == expected.pixel(x, y) ? 1 : 0;
    // The image must not be empty, and `expected` must be at least as large.
    return double(same) / (image.width() * image.height());
}

// After a change of zoom the tiles of the old one stand in, scaled, until
// the new ones come; enlarged twice they are already the new picture.
TEST_F(MazeCanvasTest, TilesOfAnotherZoomStandInForMissingOnes) {
    // Kept beside the watched source so that the reference can be made while the gate is shut;
    // reading it through `watched` would block this thread.
    const Picture picture = SmallSquare();
    auto watched = std::make_shared<canvas_test::WatchedSource>(picture);
    MazeCanvas canvas;
    canvas.SetPicture(watched);
    PaintMade(canvas, QRect(0, 0, 630, 430));
    watched->Shut();
    canvas.SetZoom(2);
    // At a zoom of 2 this is the picture from (50, 40) to (300, 240), well inside the tiles made
    // above.
    const QRect area(100, 80, 500, 400);
    const QImage standIn = PaintOnce(canvas, area);
    EXPECT_FALSE(canvas.HasTiles(area));
    EXPECT_GT(Agreement(standIn, Expected(*picture, 2, area, {}, area.size())), 0.99);
    watched->Open();
    EXPECT_EQ(canvas_test::LargestDifference(PaintMade(canvas, area), Expected(*picture, 2, area, {}, area.size())),
              0);
}

TEST_F(MazeCanvasTest, TheOverviewStandsInWhenNoTileDoes) {
    const Picture picture = SmallSquare();
    auto watched = std::make_shared<canvas_test::WatchedSource>(picture);
    MazeCanvas canvas;
    canvas.SetPicture(watched);
    // The first request returns nothing and starts the work; the finished overview is announced
    // through onTilesReady, like a tile, and handed out when asked for again.
    EXPECT_TRUE(canvas.Overview(QSize(315, 215)).isNull());
    ASSERT_TRUE(WaitForReady(canvas));
    ASSERT_FALSE(canvas.Overview(QSize(315, 215)).isNull());
    watched->Shut();
    // Nothing has been painted so far, so there are no tiles of another zoom to use. The overview
    // is exactly half the picture, so at this zoom it matches pixel for pixel.
    canvas.SetZoom(0.5);
    const QRect area(0, 0, 315, 215);
    const QImage standIn = PaintOnce(canvas, area);
    EXPECT_GT(Agreement(standIn, Expected(*picture, 0.5, area, {}, area.size())), 0.99);
    // Destroying the canvas waits for a held call, so the gate must be open before the scope ends.
    watched->Open();
}

TEST_F(MazeCanvasTest, TheOverviewIsTheWholePictureReducedToFit) {
    const Picture picture = SmallSquare();
    MazeCanvas canvas;
    canvas.SetPicture(picture);
    struct Row {
        QSize asked;
        QSize made;
    };
    // 630 × 430 fitted, proportions kept.
    for (const Row row : {Row{QSize(200, 200), QSize(200, 137)}, Row{QSize(1000, 86), QSize(126, 86)},
                          Row{QSize(1260, 1000), QSize(1260, 860)}}) {
        // Each row asks for a new size, so an overview made for an earlier one must not be
        // returned. For 200 × 200 the width decides: 200 / 630 is less than 200 / 430, and 430 ×
        // 200 / 630 = 136.5 is rounded up to 137.
        EXPECT_TRUE(canvas.Overview(row.asked).isNull());
        ASSERT_TRUE(WaitForReady(canvas));
        const QImage overview = canvas.Overview(row.asked);
        ASSERT_EQ(overview.size(), row.made);
        const double zoom = std::min(double(row.asked.width()) / 630, double(row.asked.height()) / 430);
        EXPECT_EQ(canvas_test::LargestDifference(overview, docview::MakeZoomedPart(*picture, zoom, overview.rect())), 0);
    }
    canvas.SetPicture(SmallSquare(platform::Rgb(0, 0, 0)));
    // This size was made in the last round, but from the picture before.
    EXPECT_TRUE(canvas.Overview(QSize(1260, 1000)).isNull());
}

TEST_F(MazeCanvasTest, TheCacheStaysWithinItsBudgetWhileScrolling) {
    const Picture picture = canvas_test::SquarePicture({"", 400, 400, 8162, 8162, 32, platform::kWhite, false, false});
    MazeCanvas canvas;
    canvas.SetPicture(picture);
    const QSize view(1024, 768);
    QRect last;
    for (int step = 0; step < 30; ++step) {
        // Steps of 1100 and 800 are larger than the view, so no two views overlap. The 30 views
        // come to about 23.6 million pixels; 256 tiles of about 65 000 pixels, as reckoned in the
        // next test, hold about 16.6 million.
        last = QRect(QPoint((step % 7) * 1100, (step / 7) * 800 + (step % 7) * 150), view);
        PaintMade(canvas, last);
        ASSERT_LE(canvas.CachedBytes(), MazeCanvas::kCacheBytes) << "step " << step;
    }
    // Far more tiles were made than the budget holds: the oldest went, the newest stay.
    EXPECT_GT(canvas.CachedBytes(), MazeCanvas::kCacheBytes / 2);
    EXPECT_FALSE(canvas.HasTiles(QRect(QPoint(0, 0), view)));
    EXPECT_TRUE(canvas.HasTiles(last));
}

// A view showing more tiles than the cache holds gets those nearest its
// middle, and the work then ends instead of each new tile pushing out one
// in view for ever.
TEST_F(MazeCanvasTest, AViewBeyondTheBudgetSettles) {
    const Picture picture = canvas_test::SquarePicture({"", 500, 300, 19970, 12000, 32, platform::kWhite, false, false});
    MazeCanvas canvas;
    canvas.SetPicture(picture);
    const QRect view(0, 0, 20000, 12030);  // about 3 700 tiles; the cache holds 256
    int batches = 0;
    while (batches < 1000) {
        // The tiles wanted follow from the area, not from the image, so a tiny image keeps the
        // repeated paintings cheap.
        PaintOnce(canvas, view, {}, QSize(64, 64));
        // 400 ms without a notice counts as settled. A canvas that kept replacing tiles in view
        // would go on sending notices and reach the limit of 1000.
        if (!WaitForReady(canvas, 400)) break;
        ++batches;
    }
    EXPECT_LT(batches, 1000);
    EXPECT_LE(canvas.CachedBytes(), MazeCanvas::kCacheBytes);
    // Settling must not come from giving up early, so the cache has to be well filled.
    EXPECT_GT(canvas.CachedBytes(), MazeCanvas::kCacheBytes * 3 / 4);
    EXPECT_TRUE(canvas.HasTiles(QRect(view.center(), QSize(1, 1))));
    EXPECT_FALSE(canvas.HasTiles(QRect(0, 0, 1, 1)));
}

// Tiles asked for by an earlier frame and out of the last one's view, or
// of an old zoom, are not made.
TEST_F(MazeCanvasTest, TilesNoLongerWantedAreNotMade) {
    const Picture inner = canvas_test::SquarePicture({"", 300, 300, 6000, 6000, 32, platform::kWhite, false, false});
    struct Row {
        const char* name;
        double laterZoom;
    };
    for (const Row row : {Row{"scrolled away", 1}, Row{"zoomed", 2}}) {
        auto watched = std::make_shared<canvas_test::WatchedSource>(inner, true);
        MazeCanvas canvas;
        canvas.SetPicture(watched);
        const QRect away(0, 0, 1600, 1000);
        PaintOnce(canvas, away);
        ASSERT_TRUE(watched->WaitForHeldCall());
        canvas.SetZoom(row.laterZoom);
        // At a zoom of 1 this shows the picture from 4000 on, at 2 from 2000 on. Both lie clear of
        // `away`, so a recorded part that meets `away` can only come from the abandoned view.
        const QRect later(4000, 4000, 500, 500);
        PaintOnce(canvas, later);
        watched->Open();
        PaintMade(canvas, later);
        int madeAway = 0;
        for (const QRect& part : watched->parts()) madeAway += part.intersects(away) ? 1 : 0;
        EXPECT_LE(madeAway, 2) << row.name;  // those a worker had begun
        // HasTiles answers for the current zoom, so the canvas goes back to the one `away` was
        // painted at.
        canvas.SetZoom(1);
        EXPECT_FALSE(canvas.HasTiles(away)) << row.name;
    }
}

TEST_F(MazeCanvasTest, ChangingThePictureMidWorkShowsOnlyTheNewOne) {
    const Picture next = SmallSquare(platform::Rgb(30, 60, 200));
    const QRect area(0, 0, 630, 430);
    // Repeated because the outcome depends on how the threads happen to run.
    for (int round = 0; round < 5; ++round) {
        MazeCanvas canvas;
        auto old = std::make_shared<canvas_test::WatchedSource>(SmallSquare(platform::Rgb(250, 250, 250)), true);
        canvas.SetPicture(old);
        PaintOnce(canvas, area);
        ASSERT_TRUE(old->WaitForHeldCall());
        canvas.SetPicture(next);
        std::weak_ptr<canvas_test::WatchedSource> gone = old;
        // The test gives up its own share so that `gone` can show when the last one ends. The
        // plain pointer is needed to open the gate and is valid only while the worker holds its
        // share, so that is asserted before it is used.
        canvas_test::WatchedSource* held = old.get();
        old.reset();
        ASSERT_FALSE(gone.expired());  // the worker still shares it
        held->Open();
        const QImage painted = PaintMade(canvas, area);
        EXPECT_EQ(canvas_test::LargestDifference(painted, Expected(*next, 1, area, {}, area.size())), 0);
        // The last share may be dropped on a worker's thread some time after the new tiles are
        // shown, so this polls for up to about a second.
        for (int wait = 0; wait < 100 && !gone.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(gone.expired()) << "the old picture is kept after its work ended";
    }
}

TEST_F(MazeCanvasTest, GoingAwayMidWorkStopsTheWorkers) {
    for (int round = 0; round < 5; ++round) {
        auto watched = std::make_shared<canvas_test::WatchedSource>(
            canvas_test::SquarePicture({"", 200, 200, 4000, 4000, 32, platform::kWhite, false, false}), true);
        auto canvas = std::make_unique<MazeCanvas>();
        canvas->SetPicture(watched);
        // The picture of about 4030 pixels a side shrinks to 252, so a single tile draws on a
        // large part of it. That leaves work still to do when the canvas goes.
        canvas->SetZoom(1.0 / 16);
        PaintOnce(*canvas, QRect(0, 0, 253, 253));
        canvas->Overview(QSize(100, 100));
        ASSERT_TRUE(watched->WaitForHeldCall());
        // Destroying the canvas blocks this thread until the held call returns, so another thread
        // has to open the gate. It is joined before the locals it refers to go.
        std::thread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            watched->Open();
        });
        canvas.reset();  // waits for the held band, then stops
        opener.join();
        // A notice posted before it went must not reach it.
        QCoreApplication::processEvents();
        // Calls are counted once past the gate, so a low count shows that the work was dropped and
        // not finished.
        EXPECT_LT(watched->calls(), 4);
    }
}

TEST_F(MazeCanvasTest, WithoutAPictureNothingIsPainted) {
    MazeCanvas canvas;
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_TRUE(canvas.ZoomedSize().isEmpty());
    const QImage painted = PaintOnce(canvas, QRect(0, 0, 50, 40));
    EXPECT_EQ(painted.pixel(10, 10), kUntouched);
    EXPECT_TRUE(canvas.Overview(QSize(50, 50)).isNull());
    canvas.SetPicture(SmallSquare());
    // Setting no picture must lead back to the same state as never having had one.
    canvas.SetPicture(nullptr);
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_EQ(PaintOnce(canvas, QRect(0, 0, 50, 40)).pixel(10, 10), kUntouched);
}

TEST_F(MazeCanvasTest, ZoomsMapBetweenPictureAndView) {
    MazeCanvas canvas;
    canvas.SetPicture(SmallSquare());  // 630 × 430
    struct Row {
        double asked;
        double kept;
        QSize zoomed;
    };
    // Sizes are rounded up: 430 × √2 = 608.1 gives 609, and 630 / 16 = 39.4 gives 40. Zero,
    // negative and NaN zooms end at kMaxZoom, just as too large ones do, not at a smallest zoom;
    // 20160 / 630 makes that 32.
    for (const Row row : {Row{1, 1, QSize(630, 430)}, Row{2, 2, QSize(1260, 860)},
                          Row{std::numbers::sqrt2, std::numbers::sqrt2, QSize(891, 609)},
                          Row{1.0 / 16, 1.0 / 16, QSize(40, 27)}, Row{1000, docview::kMaxZoom, QSize(20160, 13760)},
                          Row{0, docview::kMaxZoom, QSize(20160, 13760)}, Row{-1, docview::kMaxZoom, QSize(20160, 13760)},
                          Row{std::numeric_limits<double>::quiet_NaN(), docview::kMaxZoom, QSize(20160, 13760)},
                          Row{0.25, 0.25, QSize(158, 108)}}) {
        canvas.SetZoom(row.asked);
        EXPECT_EQ(canvas.Zoom(), row.kept) << row.asked;
        EXPECT_EQ(canvas.ZoomedSize(), row.zoomed) << row.asked;
        const QPointF point(123.25, 77.5);
        EXPECT_EQ(canvas.ToZoomed(point), point * row.kept);
        // There and back is a multiplication and a division, which may differ in the last bits, so
        // a small tolerance is allowed.
        EXPECT_NEAR(canvas.ToPicture(canvas.ToZoomed(point)).x(), point.x(), 1e-9);
        EXPECT_NEAR(canvas.ToPicture(canvas.ToZoomed(point)).y(), point.y(), 1e-9);
    }
}

} // namespace
