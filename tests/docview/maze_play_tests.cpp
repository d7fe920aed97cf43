#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "docview/maze_play.h"
#include "maze/carve_maze.h"
#include "maze/solution_path.h"
#include "shape/square_passages.h"

namespace {

// 80 × 60 cells of six pixels: a backtracker's path from corner to corner
// long enough to span several of the trail's runs.
constexpr maze::MazeParameters kParameters{480, 360, 80, 60};
const maze::Doors kDoors{maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 79}};

// The pixels that differ between two images of one size.
int Different(const QImage& a, const QImage& b) {
    if (a == b) return 0;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

// A white image of `shown`'s size on a device of `pixelRatio` pixels a
// view pixel.
QImage White(const QRect& shown, int pixelRatio) {
    QImage image(shown.size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    return image;
}

QPointF ToView(shape::Point point, double zoom) { return {(point.x + 0.5) * zoom, (point.y + 0.5) * zoom}; }

class MazePlayPaint : public ::testing::Test {
protected:
    void SetUp() override {
        maze::CarveOutcome outcome = maze::Carve(kParameters.m_nCols, kParameters.m_nRows, 7);
        ASSERT_TRUE(outcome.maze);
        carved_ = std::make_unique<maze::CarvedMaze>(std::move(*outcome.maze));
        maze::Solution solution = maze::Solve(*carved_, kDoors);
        ASSERT_EQ(solution.result, maze::SolveResult::Found);
        solution_ = std::move(solution.cells);
        ASSERT_GT(solution_.size(), 3 * docview::TrailRuns::kRun) << "the fixture's path is too short";
        auto passages = std::make_unique<shape::SquarePassages>(*carved_, kParameters);
        const shape::PlacedDoor entrance = passages->Place(*kDoors.entrance), exit = passages->Place(*kDoors.exit);
        play_ = docview::MazePlay::Start(std::move(passages), entrance, exit, {});
        ASSERT_NE(play_, nullptr);
        play_->SetBackground(platform::kWhite);
    }

    // Arrows from the walker's cell to `cell`, a neighbour.
    void StepTo(std::int32_t cell) {
        const shape::Point from = play_->passages().Centre(play_->walker().Position());
        const shape::Point to = play_->passages().Centre(cell);
        ASSERT_TRUE(play_->Arrow(to.x - from.x, to.y - from.y, false));
        ASSERT_EQ(play_->walker().Position(), cell);
    }
    void WalkSolution(std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i <= to; ++i) StepTo(solution_[i]);
    }

    // The view `shown` (zoomed pixels) of the game as the window paints it.
    QImage Painted(double zoom, const QRect& shown, int pixelRatio = 1) const {
        QImage image = White(shown, pixelRatio);
        QPainter painter(&image);
        painter.translate(-shown.topLeft());
        const QPointF end = shown.topLeft() + QPoint(shown.width(), shown.height());
        const QRectF visible(QPointF(shown.topLeft()) / zoom - QPointF(0.5, 0.5), end / zoom - QPointF(0.5, 0.5));
        play_->Paint(painter, [zoom](shape::Point point) { return ToView(point, zoom); }, visible);
        return image;
    }

    // The same view with the whole trail stroked as one polyline and the
    // walker over it, in the trail's pen and the walker's size.
    QImage WholeTrail(double zoom, const QRect& shown, int pixelRatio = 1) const {
        QImage image = White(shown, pixelRatio);
        QPainter painter(&image);
        painter.translate(-shown.topLeft());
        const shape::Passages& passages = play_->passages();
        const std::int32_t position = play_->walker().Position();
        const QPointF centre = ToView(passages.Centre(position), zoom);
        const QPointF side = ToView(passages.SideMiddle(position, 0), zoom);
        const double cell = std::hypot(side.x() - centre.x(), side.y() - centre.y());
        const QColor color = docview::MazePlay::TrailColor(platform::kWhite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, std::clamp(cell * 0.4, 1.5, 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF trail;
        for (const std::int32_t step : play_->walker().Trail()) trail << ToView(passages.Centre(step), zoom);
        painter.drawPolyline(trail);
        const double radius = std::clamp(cell * 0.45, 3.0, 24.0);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(color);
        painter.drawEllipse(centre, radius, radius);
        return image;
    }

    // Views of 400 × 300 zoomed pixels: the picture's corner, round the
    // walker and round the middle of the trail.
    std::vector<std::pair<std::string, QRect>> Views(double zoom) const {
        const auto around = [&](std::int32_t cell) {
            const QPointF at = ToView(play_->passages().Centre(cell), zoom);
            return QRect(std::max(0, int(at.x()) - 200), std::max(0, int(at.y()) - 150), 400, 300);
        };
        const auto trail = play_->walker().Trail();
        return {{"corner", QRect(0, 0, 400, 300)},
                {"walker", around(play_->walker().Position())},
                {"middle", around(trail[trail.size() / 2])},
                {"odd offset", around(trail[trail.size() / 3]).translated(37, -11)}};
    }

    // At each zoom and view, on a screen of one device pixel a view pixel
    // and on one of two.
    void ExpectSameAsWholeTrail() {
        const struct {
            double zoom;
            int ratio;
        } rows[] = {{1, 1}, {std::sqrt(2.0), 1}, {2, 1}, {8, 1}, {1, 2}, {std::sqrt(2.0), 2}};
        for (const auto& row : rows) {
            for (const auto& [name, shown] : Views(row.zoom)) {
                const QImage painted = Painted(row.zoom, shown, row.ratio);
                EXPECT_EQ(Different(painted, WholeTrail(row.zoom, shown, row.ratio)), 0)
                    << name << " at zoom " << row.zoom << " and " << row.ratio << " device pixels a pixel, trail "
                    << play_->walker().Trail().size();
            }
        }
    }

    std::unique_ptr<maze::CarvedMaze> carved_;
    std::vector<std::int32_t> solution_;
    std::unique_ptr<docview::MazePlay> play_;
};

// From full size up, a frame draws only the trail near what it shows, in
// tiles, yet every pixel is the whole trail's: after walking the path,
// after going back over several runs and on again.
TEST_F(MazePlayPaint, FromFullSizeUpPaintsThePixelsOfTheWholeTrail) {
    WalkSolution(0, solution_.size() - 2);
    ExpectSameAsWholeTrail();
    const std::size_t back = solution_.size() - 2 - 2 * docview::TrailRuns::kRun - 40;
    for (std::size_t i = solution_.size() - 2; i-- > back;) StepTo(solution_[i]);
    ASSERT_EQ(play_->walker().Trail().size(), back + 1);
    ExpectSameAsWholeTrail();
    WalkSolution(back, back + docview::TrailRuns::kRun + 7);
    ExpectSameAsWholeTrail();
}

// A drag back over several runs and on again, a cell a pointer move: the
// frame after it still matches the whole trail.
TEST_F(MazePlayPaint, AfterADragBackAndOnThePixelsAreTheWholeTrails) {
    constexpr std::size_t kRun = docview::TrailRuns::kRun, kFar = 2 * kRun + 100, kBack = kRun - 5;
    WalkSolution(0, kFar);
    const auto centre = [this](std::size_t i) { return play_->passages().Centre(solution_[i]); };
    play_->PressAt(centre(kFar));
    for (std::size_t i = kFar; i-- > kBack;) play_->DragTo(centre(i));
    ASSERT_EQ(play_->walker().Position(), solution_[kBack]);
    for (std::size_t i = kBack; i <= 3 * kRun; ++i) play_->DragTo(centre(i));
    ASSERT_EQ(play_->walker().Position(), solution_[3 * kRun]);
    ExpectSameAsWholeTrail();
}

// Frames kept from one move to the next: painting every third step, the
// view following the walker, forward over several runs and back again,
// each frame matches the whole trail.
TEST_F(MazePlayPaint, FrameAfterFrameWhileWalkingMatchesTheWholeTrail) {
    const std::size_t from = docview::TrailRuns::kRun / 2, to = from + 2 * docview::TrailRuns::kRun + 30;
    for (const double zoom : {1.0, std::sqrt(2.0), 4.0}) {
        SCOPED_TRACE(zoom);
        WalkSolution(0, from);
        const auto frame = [&](std::size_t step) {
            if (step % 3 != 0) return;
            const QPointF at = ToView(play_->passages().Centre(play_->walker().Position()), zoom);
            const QRect shown(std::max(0, int(at.x()) - 200), std::max(0, int(at.y()) - 150), 400, 300);
            const QImage painted = Painted(zoom, shown);
            if (step % 99 != 0) return;
            EXPECT_EQ(Different(painted, WholeTrail(zoom, shown)), 0) << "at step " << step;
        };
        for (std::size_t i = from + 1; i <= to; ++i) {
            StepTo(solution_[i]);
            frame(i);
        }
        for (std::size_t i = to; i-- > 0;) {
            StepTo(solution_[i]);
            frame(i);
        }
    }
}

// Where cells come out a pixel or two the trail is a line of pixels: every
// cell walked shows in the trail's colour (but under the walker's ring)
// and nothing away from the trail is touched.
TEST_F(MazePlayPaint, BelowFullSizeSmallCellsMakeALineOfPixels) {
    WalkSolution(0, solution_.size() - 2);
    const QColor color = docview::MazePlay::TrailColor(platform::kWhite);
    for (const double zoom : {0.25, 0.5}) {
        const QRect shown(0, 0, int(std::ceil(510 * zoom)), int(std::ceil(390 * zoom)));
        const QImage painted = Painted(zoom, shown);
        QImage near(shown.size(), QImage::Format_Grayscale8);
        near.fill(0);
        const QPointF walker = ToView(play_->passages().Centre(play_->walker().Position()), zoom);
        for (const std::int32_t step : play_->walker().Trail()) {
            const QPointF at = ToView(play_->passages().Centre(step), zoom);
            const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
            if (std::hypot(at.x() - walker.x(), at.y() - walker.y()) > 5) {
                EXPECT_EQ(painted.pixelColor(pixel), color) << "cell " << step << " at zoom " << zoom;
            }
            for (int y = pixel.y() - 4; y <= pixel.y() + 4; ++y)
                for (int x = pixel.x() - 4; x <= pixel.x() + 4; ++x)
                    if (shown.contains(x, y)) near.setPixel(x, y, 255);
        }
        int touched = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                touched += qGray(near.pixel(x, y)) == 0 && painted.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(touched, 0) << "zoom " << zoom;
    }
}

} // namespace
