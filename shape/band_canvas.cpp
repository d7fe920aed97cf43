#include "shape/band_canvas.h"

#include <algorithm>
#include <cmath>

namespace shape {

namespace {

// Far beyond any picture, near enough that the line arithmetic below
// cannot overflow.
constexpr double kFarthest = double(std::int64_t{1} << 40);

using Wide = __int128;

Wide FloorDiv(Wide n, Wide d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }  // d > 0
Wide CeilDiv(Wide n, Wide d) { return -FloorDiv(-n, d); }

struct Pixel {
    std::int64_t x;
    std::int64_t y;
};

// The columns of row y that the digital line a → b covers: one pixel a
// column where it runs more across than down, one a row otherwise, each the
// pixel nearest the true line. Row y must lie between the ends' rows.
Brush::Span LineSpanInRow(Pixel a, Pixel b, std::int64_t y) {
    if (std::abs(b.x - a.x) >= std::abs(b.y - a.y)) {
        if (a.x > b.x) std::swap(a, b);
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
        if (dy == 0) return {a.x, b.x};
        // Column a.x + t lies on row a.y ± round(t·|dy| / dx): find the t giving row y.
        const Wide ady = std::abs(dy), k = dy > 0 ? y - a.y : a.y - y;
        const Wide first = std::max<Wide>(0, CeilDiv((2 * k - 1) * dx, 2 * ady));
        const Wide last = std::min<Wide>(dx, CeilDiv((2 * k + 1) * dx, 2 * ady) - 1);
        return {a.x + static_cast<std::int64_t>(first), a.x + static_cast<std::int64_t>(last)};
    }
    if (a.x == b.x) return {a.x, a.x};
    if (a.y > b.y) std::swap(a, b);
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const Wide across = FloorDiv(Wide{2} * (y - a.y) * std::abs(dx) + dy, Wide{2} * dy);
    const std::int64_t x = a.x + (dx < 0 ? -1 : 1) * static_cast<std::int64_t>(across);
    return {x, x};
}

// The angle a tolerance of `error` pixels lets one chord of a circle of
// radius `radius` span.
double ChordAngle(double radius, double error) { return 2 * std::acos(1 - error / radius); }

} // namespace

std::int64_t NearestPixel(double v) {
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -kFarthest, kFarthest) + 0.5));
}

Brush Brush::Square(std::int32_t width) {
    const std::int64_t w = std::max<std::int64_t>(width, 1);
    Brush brush;
    brush.top_ = -(w / 2);
    brush.bottom_ = brush.top_ + w - 1;
    brush.spans_ = {{brush.top_, brush.bottom_}};
    return brush;
}

Brush Brush::Disc(std::int32_t width) {
    if (width <= 2) return Square(width);
    // An even width is centred between pixels, half a pixel up and left.
    const double centre = width % 2 == 0 ? -0.5 : 0;
    const double radius = width / 2.0, reach = radius * radius + 1e-9;
    Brush brush;
    brush.top_ = static_cast<std::int64_t>(std::ceil(centre - radius));
    brush.bottom_ = static_cast<std::int64_t>(std::floor(centre + radius));
    for (std::int64_t dy = brush.top_; dy <= brush.bottom_; ++dy) {
        const double half = std::sqrt(std::max(0.0, reach - (dy - centre) * (dy - centre)));
        brush.spans_.push_back(
            {static_cast<std::int64_t>(std::ceil(centre - half)), static_cast<std::int64_t>(std::floor(centre + half))});
    }
    return brush;
}

void BandCanvas::Line(Point from, Point to, const Brush& brush, std::uint8_t index) {
    const Pixel a{NearestPixel(from.x), NearestPixel(from.y)};
    const Pixel b{NearestPixel(to.x), NearestPixel(to.y)};
    // The brush reaches as far across as down, so its rows bound its columns too.
    if (std::max(a.x, b.x) + brush.bottom() < Left() || std::min(a.x, b.x) + brush.top() > Right()) return;
    // Only the line's rows whose brush reaches this band.
    const std::int64_t top = part_.top, bottom = part_.bottom();
    const std::int64_t first = std::max(std::min(a.y, b.y), top - brush.bottom());
    const std::int64_t last = std::min(std::max(a.y, b.y), bottom - brush.top());
    for (std::int64_t y = first; y <= last; ++y) {
        const Brush::Span span = LineSpanInRow(a, b, y);
        const std::int64_t dyFirst = std::max(brush.top(), top - y), dyLast = std::min(brush.bottom(), bottom - y);
        for (std::int64_t dy = dyFirst; dy <= dyLast; ++dy) {
            const Brush::Span& tip = brush.RowSpan(dy);
            part_.Row(y + dy).Fill(span.left + tip.left, span.right + tip.right + 1, index);
        }
    }
}

void BandCanvas::Draw(const SideDrawing& side, const Brush& brush, std::uint8_t index) {
    if (side.kind != SideDrawing::Kind::Arc) {
        Line(side.from, side.to, brush, index);
        return;
    }
    const double reach = side.radius + double(std::max(brush.bottom(), -brush.top())) + 1;
    if (side.centre.x + reach < double(Left()) || side.centre.x - reach > double(Right())) return;
    // Chords within a quarter pixel, the ends exactly the side's so that
    // the arc meets the sides beside it.
    constexpr double kError = 0.24;
    constexpr std::int64_t kMostChords = std::int64_t{1} << 20;
    std::int64_t chords = 1;
    if (side.radius > kError)
        chords = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(std::ceil(std::abs(side.sweep) / ChordAngle(side.radius, kError))), 1,
            kMostChords);
    // Chords wholly outside the band are passed over without drawing.
    const double above = double(part_.top - brush.bottom()) - 1, below = double(part_.bottom() - brush.top()) + 1;
    Point previous = side.from;
    for (std::int64_t i = 1; i <= chords; ++i) {
        const double angle = side.start + side.sweep * double(i) / double(chords);
        const Point next = i == chords ? side.to
                                       : Point{side.centre.x + side.radius * std::cos(angle),
                                               side.centre.y + side.radius * std::sin(angle)};
        if (std::max(previous.y, next.y) >= above && std::min(previous.y, next.y) <= below)
            Line(previous, next, brush, index);
        previous = next;
    }
}

} // namespace shape
