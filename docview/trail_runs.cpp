/*
 * Finds which parts of a long trail matter for a frame, either as index stretches or as pixels.
 * Update keeps one box for each full run and must see a changed trail before the other methods do.
 * Those skip runs whose box misses the shown area and treat the steps after the last full run
 * separately, as these have no box.
 */
#include "docview/trail_runs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace docview {
namespace {

constexpr std::size_t kNoStretch = std::numeric_limits<std::size_t>::max();

// The pixel whose top-left corner lies half a pixel up and left of `point`:
// with the one right of it and the two below, the square of two pixels
// centred on the point.
QPoint PixelAt(QPointF point) {
    // Rounds down rather than towards zero, so pixels left of or above the origin keep their
    // spacing. A coordinate of 10 gives 9, and -0.2 gives -1.
    return {static_cast<int>(std::floor(point.x() - 0.5)), static_cast<int>(std::floor(point.y() - 0.5))};
}

} // namespace

bool TrailRuns::Box::Meets(const QRectF& rect) const {
    // Touching counts as meeting, and a box without width or height, as round a straight corridor,
    // still can meet.
    return left <= rect.right() && right >= rect.left() && top <= rect.bottom() && bottom >= rect.top();
}

TrailRuns::Box TrailRuns::BoxOf(std::span<const std::int32_t> cells) const {
    // Starts inside out, so the first centre sets all four sides.
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const std::int32_t cell : cells) {
        const shape::Point centre = passages_->Centre(cell);
        box.left = std::min(box.left, centre.x);
        box.top = std::min(box.top, centre.y);
        box.right = std::max(box.right, centre.x);
        box.bottom = std::max(box.bottom, centre.y);
    }
    return box;
}

// A run counts only once the trail reaches its last index, the first of
// the next run, so that the step between two runs belongs to the first.
void TrailRuns::Update(std::span<const std::int32_t> trail, std::size_t kept) {
    // Run r stays valid if its last index, (r + 1) * kRun, is among the kept cells. With 513 kept,
    // 512 / 256 leaves two runs; with 512 kept, 511 / 256 leaves one. The max keeps a count of 0
    // from wrapping round.
    const std::size_t whole = std::min(boxes_.size(), (std::max<std::size_t>(kept, 1) - 1) / kRun);
    boxes_.resize(whole);
    if (pixels_.size() > whole) pixels_.resize(whole);
    // The first run is added at 257 cells, as 256 steps need both their ends.
    while ((boxes_.size() + 1) * kRun < trail.size())
        boxes_.push_back(BoxOf(trail.subspan(boxes_.size() * kRun, kRun + 1)));
}

void TrailRuns::ForEachStretch(std::span<const std::int32_t> trail, const QRectF& near,
                               const std::function<void(std::size_t, std::size_t)>& draw) const {
    std::size_t first = kNoStretch, last = 0;
    const auto inside = [&](std::size_t index) {
        const shape::Point centre = passages_->Centre(trail[index]);
        return near.contains(centre.x, centre.y);
    };
    const auto end = [&] {
        if (first != kNoStretch) draw(first, last);
        first = kNoStretch;
    };
    // The steps into indices from + 1 .. to.
    const auto walk = [&](std::size_t from, std::size_t to) {
        bool before = inside(from);
        for (std::size_t index = from + 1; index <= to; ++index) {
            const bool here = inside(index);
            // One end inside is enough for a step to be drawn. If index 7 alone is inside, the
            // steps 6 to 7 and 7 to 8 count, and draw gets 6 and 8.
            if (before || here) {
                if (first == kNoStretch) first = index - 1;
                last = index;
            } else {
                end();
            }
            before = here;
        }
    };
    // Neighbouring runs share an index, so an open stretch carries on across them. A run passed
    // over has no centre in near and therefore ends the stretch.
    for (std::size_t run = 0; run < boxes_.size(); ++run) {
        if (boxes_[run].Meets(near)) walk(run * kRun, (run + 1) * kRun);
        else end();
    }
    if (trail.size() > boxes_.size() * kRun + 1) walk(boxes_.size() * kRun, trail.size() - 1);
    end();
}

void TrailRuns::AddPixels(std::span<const std::int32_t> cells, const ViewScale& view,
                          std::vector<QPoint>& pixels) const {
    QPointF from = view.Map(passages_->Centre(cells[0]));
    pixels.push_back(PixelAt(from));
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const QPointF to = view.Map(passages_->Centre(cells[i]));
        // Sampling by the longer axis keeps samples at most one pixel apart on both, so a step of
        // 3.2 pixels gets 4 samples. A step of no length gets none, which also avoids dividing by
        // zero.
        const double length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        const auto samples = static_cast<int>(std::ceil(length));
        for (int s = 1; s <= samples; ++s) {
            const QPoint pixel = PixelAt(from + (to - from) * (double(s) / samples));
            if (pixel != pixels.back()) pixels.push_back(pixel);
        }
        from = to;
    }
}

void TrailRuns::ForEachPixel(std::span<const std::int32_t> trail, const QRectF& near, const ViewScale& view,
                             const std::function<void(QPoint)>& plot) {
    // A mere shift of the offset also discards the pixels, as they are stored in view coordinates.
    if (!(view == pixelView_)) {
        pixels_.clear();
        pixelView_ = view;
    }
    pixels_.resize(boxes_.size());
    for (std::size_t run = 0; run < boxes_.size(); ++run) {
        if (!boxes_[run].Meets(near)) continue;
        // Empty means not made yet, since AddPixels gives at least one pixel.
        if (pixels_[run].empty()) {
            // A run winding through few pixels, as at a small zoom, keeps each once.
            std::vector<QPoint>& pixels = pixels_[run];
            AddPixels(trail.subspan(run * kRun, kRun + 1), view, pixels);
            std::sort(pixels.begin(), pixels.end(),
                      [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
            pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
            pixels.shrink_to_fit();
        }
        for (const QPoint pixel : pixels_[run]) plot(pixel);
    }
    std::vector<QPoint> tail;
    // The tail still grows, so its pixels are made afresh for each call and not tested against
    // near. The trail must not be empty, as AddPixels reads its first cell.
    AddPixels(trail.subspan(boxes_.size() * kRun), view, tail);
    for (const QPoint pixel : tail) plot(pixel);
}

} // namespace docview
