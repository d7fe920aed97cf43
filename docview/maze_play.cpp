#include "docview/maze_play.h"

#include <thread>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "res/window_texts.h"

namespace docview {
namespace {

// h:mm:ss, or m:ss under an hour.
QString ClockText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    const QString minutesSeconds = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600) return minutesSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesSeconds.rightJustified(5, QLatin1Char('0')));
}

// The spacing at which a drag looks at the cells under the pointer: a
// fraction of the walker's cell, so that no cell on the way is skipped.
double DragSpacing(const shape::Passages& passages, std::int32_t cell) {
    const shape::Point centre = passages.Centre(cell);
    double nearest = 1e300;
    for (int side = 0; side < passages.SideCount(cell); ++side) {
        const shape::Point middle = passages.SideMiddle(cell, side);
        nearest = std::min(nearest, std::hypot(middle.x - centre.x, middle.y - centre.y));
    }
    return std::max(0.25, nearest / 2);
}

// Cells smaller than this, centre to side in view pixels, are drawn as
// a line of pixels below full size.
constexpr double kPixelLineCell = 2;

} // namespace

std::unique_ptr<MazePlay> MazePlay::Start(std::unique_ptr<shape::Passages> passages, shape::PlacedDoor entrance,
                                          shape::PlacedDoor exit, ShortestSearch search) {
    std::unique_ptr<MazePlay> play(new (std::nothrow) MazePlay);
    if (!play) return nullptr;
    play->walker_ = shape::Walker::Start(*passages, entrance, exit);
    if (!play->walker_) return nullptr;
    play->passages_ = std::move(passages);
    play->runs_.emplace(*play->passages_);
    if (search) {
        try {
            // A thread of its own, not std::async's, whose future would wait
            // for the search when play ends early; the search shares what it
            // reads, so it may finish after the play is gone.
            std::packaged_task<std::optional<std::int64_t>()> task(std::move(search));
            play->shortest_ = task.get_future();
            std::thread(std::move(task)).detach();
            play->searching_ = true;
        } catch (const std::system_error&) {
            // Without a thread the message at the exit leaves the length out.
        }
    }
    play->clock_.start();
    return play;
}

MazePlay::~MazePlay() = default;

std::int64_t MazePlay::ElapsedMs() const { return finished_ ? finishedMs_ : clock_.elapsed(); }

bool MazePlay::AfterMove(bool moved) {
    try {
        runs_->Update(walker_->Trail(), walker_->TrailKept());
    } catch (const std::bad_alloc&) {
        // The runs already made stay right; the rest is walked step by step.
    }
    tiles_.AfterChange(*passages_, walker_->Trail(), walker_->TrailKept());
    walker_->MarkTrail();
    if (moved && !finished_ && walker_->AtExit()) {
        finishedMs_ = clock_.elapsed();
        finished_ = true;
    }
    return moved;
}

bool MazePlay::Arrow(double dx, double dy, bool run) {
    if (finished_) return false;
    const int side = shape::SideToward(*walker_, *passages_, dx, dy);
    if (side < 0) return false;
    return AfterMove(run ? walker_->Run(side) > 0 : walker_->Move(side));
}

bool MazePlay::PressAt(shape::Point point) {
    // The drag starts at the walker, as if the pointer had been taken from
    // there to where it was pressed.
    pointer_ = passages_->Centre(walker_->Position());
    pointerCell_ = walker_->Position();
    following_ = true;
    return DragTo(point);
}

bool MazePlay::DragTo(shape::Point point) {
    if (finished_) return false;
    const std::int32_t position = walker_->Position();
    const std::vector<std::int32_t> crossed =
        shape::CellsCrossed(*passages_, pointer_, point, pointerCell_, DragSpacing(*passages_, position));
    pointer_ = point;
    if (!crossed.empty()) pointerCell_ = crossed.back();
    const std::int64_t moved = shape::FollowCells(*walker_, crossed, following_);
    // Out through the exit's door the drag does not go; reaching its cell is enough.
    return AfterMove(moved > 0);
}

QString MazePlay::StatusText() const {
    return res::texts::Text(res::texts::kPlayStatus).arg(walker_->Steps()).arg(ClockText(ElapsedMs()));
}

QString MazePlay::FinishText() {
    std::optional<std::int64_t> shortest;
    if (searching_) {
        shortest = shortest_.get();
        searching_ = false;
    } else {
        // In a perfect maze the trail is the one path from the entrance.
        shortest = static_cast<std::int64_t>(walker_->Trail().size()) - 1;
    }
    const QString time = ClockText(finishedMs_);
    if (!shortest) return res::texts::Text(res::texts::kPlayFinishedNoShortest).arg(time).arg(walker_->Steps());
    // The figures count the shortest way in cells, one more than its steps:
    // both are said, so that neither looks like the other's mistake.
    return res::texts::Text(res::texts::kPlayFinished)
        .arg(time)
        .arg(walker_->Steps())
        .arg(*shortest)
        .arg(*shortest + 1);
}

QColor MazePlay::TrailColor(platform::ColorRef background) {
    const double lightness = 0.2126 * platform::RedOf(background) + 0.7152 * platform::GreenOf(background) +
                             0.0722 * platform::BlueOf(background);
    return lightness >= 128 ? QColor(0, 64, 192) : QColor(255, 214, 64);
}

void MazePlay::Paint(QPainter& painter, const std::function<QPointF(shape::Point)>& toView,
                     const QRectF& visible) const {
    const std::int32_t position = walker_->Position();
    const QPointF centre = toView(passages_->Centre(position));
    const QPointF side = toView(passages_->SideMiddle(position, 0));
    const double cell = std::hypot(side.x() - centre.x(), side.y() - centre.y());
    const double width = std::clamp(cell * 0.4, 1.5, 12.0);
    const QPointF origin = toView({0, 0});
    const ViewScale view{origin, toView({1, 0}).x() - origin.x()};
    // Whole view pixels, and no more than the painter's device holds.
    const QRectF device = painter.transform().inverted().mapRect(
        QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    const QRect shown =
        QRectF(toView({visible.left(), visible.top()}), toView({visible.right(), visible.bottom()})).toAlignedRect() &
        device.toAlignedRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Farther than a step and the pen's half width beyond what is drawn, in
    // picture pixels: a step that is not looked at cannot reach it.
    const double margin = (4 * cell + 4) / view.scale;
    if (!shown.isEmpty()) {
        if (view.scale < 1 && cell < kPixelLineCell) {
            PaintPixels(painter, view, shown, visible.adjusted(-margin, -margin, margin, margin));
        } else {
            try {
                tiles_.Paint(painter, *passages_, *runs_, walker_->Trail(),
                             {toView, view, painter.pen(), margin, painter.device()->devicePixelRatio()}, shown);
            } catch (const std::bad_alloc&) {
                // Short of memory the frame shows what was drawn so far; the
                // tiles kept stay right.
            }
        }
    }
    const double radius = std::clamp(cell * 0.45, 3.0, 24.0);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color_);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Each pixel the trail passes through, and the three right of and below
// it, in the trail's colour: at a zoom where cells are a pixel or two, the
// stroke's look at a fraction of its cost.
void MazePlay::PaintPixels(QPainter& painter, const ViewScale& view, const QRect& shown, const QRectF& near) const {
    if (layer_.size() != shown.size()) layer_ = QImage(shown.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer_.isNull()) return;
    layer_.fill(Qt::transparent);
    const QRgb rgb = color_.rgba();
    auto* const bits = reinterpret_cast<QRgb*>(layer_.bits());
    const qsizetype stride = layer_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int width = shown.width(), height = shown.height();
    try {
        runs_->ForEachPixel(walker_->Trail(), near, view, [&](QPoint pixel) {
            const int x = pixel.x() - shown.left(), y = pixel.y() - shown.top();
            for (int row = std::max(y, 0); row <= y + 1 && row < height; ++row)
                for (int column = std::max(x, 0); column <= x + 1 && column < width; ++column)
                    bits[row * stride + column] = rgb;
        });
    } catch (const std::bad_alloc&) {
        return;  // no trail rather than part of one
    }
    painter.drawImage(shown.topLeft(), layer_);
}

} // namespace docview
