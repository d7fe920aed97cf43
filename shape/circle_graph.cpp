#include "shape/circle_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "shape/lattice.h"

namespace shape {

namespace {

constexpr double kPi = std::numbers::pi;

// The cells of ring `ring` when the ring inside it has `inner`. Twice as
// many keeps them as wide as the rings are deep when 2π·ring·depth, the
// ring's inner circle, split into 2·inner is at least the depth.
std::int64_t CellsOfRing(std::int64_t ring, std::int64_t inner) {
    if (ring == 1) return 6;
    return kPi * double(ring) >= double(inner) ? 2 * inner : inner;
}

} // namespace

std::int64_t CircleGraph::CellCountFor(std::int32_t rings) {
    std::int64_t total = 1;
    std::int64_t count = 1;
    for (std::int64_t ring = 1; ring <= rings && total <= INT32_MAX; ++ring) {
        count = CellsOfRing(ring, count);
        total += count;
    }
    return total;
}

CircleGraph::CircleGraph(const maze::MazeParameters& p) {
    const std::int32_t rings = p.m_nRows;
    rings_.reserve(static_cast<std::size_t>(rings) + 1);
    rings_.push_back({0, 1});
    std::int64_t count = 1;
    for (std::int32_t ring = 1; ring <= rings; ++ring) {
        count = CellsOfRing(ring, count);
        rings_.push_back({cellCount_, static_cast<std::int32_t>(count)});
        cellCount_ += static_cast<std::int32_t>(count);
    }
    const Fit fit = FitInto(p, 2, 2);  // a unit is the radius
    middle_ = {fit.origin.x + fit.unit, fit.origin.y + fit.unit};
    depth_ = fit.unit / (rings + 1.0);
    // From a ring cell's centre, half the depth in and out, and along the
    // circle through it half a cell to either side.
    clearance_ = depth_;
    for (std::int32_t ring = 1; ring <= rings; ++ring) {
        const double sideways = (ring + 0.5) * depth_ * std::sin(kPi / rings_[ring].count);
        clearance_ = std::min({clearance_, depth_ / 2, sideways});
    }
}

std::int32_t CircleGraph::RingOf(std::int32_t cell) const {
    const auto after = std::upper_bound(rings_.begin(), rings_.end(), cell,
                                        [](std::int32_t c, const Ring& ring) { return c < ring.first; });
    return static_cast<std::int32_t>(after - rings_.begin()) - 1;
}

CircleGraph::Place CircleGraph::PlaceOf(std::int32_t cell) const {
    const std::int32_t ring = RingOf(cell);
    return {ring, cell - rings_[ring].first, rings_[ring]};
}

bool CircleGraph::OutwardSplits(std::int32_t ring) const {
    return ring < ringCount() && rings_[ring + 1].count == 2 * rings_[ring].count;
}

int CircleGraph::SideCount(std::int32_t cell) const {
    return cell == 0 ? rings_[1].count : NextSide(RingOf(cell)) + 1;
}

std::int32_t CircleGraph::Neighbour(std::int32_t cell, int side) const {
    if (cell == 0) return rings_[1].first + side;
    const Place place = PlaceOf(cell);
    const std::int32_t count = place.cells.count;
    if (side == kInward) {
        if (place.ring == 1) return 0;
        const Ring inner = rings_[place.ring - 1];
        return inner.first + (inner.count == count ? place.index : place.index / 2);
    }
    if (side == kPrevious) return place.cells.first + (place.index == 0 ? count - 1 : place.index - 1);
    if (side == NextSide(place.ring)) return place.cells.first + (place.index + 1 == count ? 0 : place.index + 1);
    if (place.ring == ringCount()) return kOutside;
    const Ring outer = rings_[place.ring + 1];
    return outer.first + (OutwardSplits(place.ring) ? 2 * place.index + (side - kOutward) : place.index);
}

int CircleGraph::BackSide(std::int32_t cell, int side) const {
    if (cell == 0) return kInward;
    const Place place = PlaceOf(cell);
    if (side == kInward) {
        if (place.ring == 1) return place.index;
        return OutwardSplits(place.ring - 1) ? kOutward + (place.index & 1) : kOutward;
    }
    if (side == kPrevious) return NextSide(place.ring);
    if (side == NextSide(place.ring)) return kPrevious;
    return kInward;
}

double CircleGraph::Angle(std::int64_t index, std::int64_t count) {
    return -kPi / 2 + 2 * kPi * (double(index) / double(count));
}

Point CircleGraph::At(double radius, double angle) const {
    return {middle_.x + radius * std::cos(angle), middle_.y + radius * std::sin(angle)};
}

// The arc of the circle of `radius` over cell `index` of `count` round it.
// The end is taken from the next cell's start, wrapped round, so that ends
// that meet are the very same points.
SideDrawing CircleGraph::ArcSide(double radius, std::int64_t index, std::int64_t count) const {
    const std::int64_t next = index + 1 == count ? 0 : index + 1;
    SideDrawing drawing;
    drawing.kind = SideDrawing::Kind::Arc;
    drawing.centre = middle_;
    drawing.radius = radius;
    drawing.start = Angle(index, count);
    drawing.sweep = Angle(index + 1, count) - drawing.start;
    drawing.from = At(radius, drawing.start);
    drawing.to = At(radius, Angle(next, count));
    return drawing;
}

SideDrawing CircleGraph::RadialSide(std::int32_t ring, std::int64_t index, std::int64_t count) const {
    const double angle = Angle(index == count ? 0 : index, count);
    SideDrawing drawing;
    drawing.from = At(ring * depth_, angle);
    drawing.to = At((ring + 1) * depth_, angle);
    return drawing;
}

SideDrawing CircleGraph::Side(std::int32_t cell, int side) const {
    if (cell == 0) return ArcSide(depth_, side, rings_[1].count);
    const Place place = PlaceOf(cell);
    const std::int64_t count = place.cells.count;
    if (side == kInward) return ArcSide(place.ring * depth_, place.index, count);
    if (side == kPrevious) return RadialSide(place.ring, place.index, count);
    if (side == NextSide(place.ring)) return RadialSide(place.ring, place.index + 1, count);
    const double outer = (place.ring + 1) * depth_;
    if (OutwardSplits(place.ring)) return ArcSide(outer, 2 * std::int64_t(place.index) + (side - kOutward), 2 * count);
    return ArcSide(outer, place.index, count);
}

Point CircleGraph::Centre(std::int32_t cell) const {
    if (cell == 0) return middle_;
    const Place place = PlaceOf(cell);
    return At((place.ring + 0.5) * depth_, Angle(2 * std::int64_t(place.index) + 1, 2 * std::int64_t(place.cells.count)));
}

void CircleGraph::ForEachCellAcross(double top, double bottom,
                                    const std::function<void(std::int32_t cell)>& visit) const {
    if (!(depth_ > 0)) {
        // A circle of no size: every cell lies on the one point.
        if (middle_.y < top || middle_.y > bottom) return;
        for (std::int32_t cell = 0; cell < cellCount_; ++cell) visit(cell);
        return;
    }
    // The band relative to the middle, widened by a hair so that rounding
    // in the angles below cannot lose a cell whose side only grazes it.
    const double hair = 1e-9 * (depth_ * (ringCount() + 1) + 1);
    const double t = top - middle_.y - hair;
    const double b = bottom - middle_.y + hair;
    if (t <= depth_ && b >= -depth_) visit(0);
    // Rings wholly nearer the middle than the band cannot reach it.
    const double nearest = t > 0 ? t : (b < 0 ? -b : 0);
    const double firstRing = std::clamp(std::floor(nearest / depth_) - 1, 1.0, ringCount() + 1.0);
    for (std::int32_t ring = static_cast<std::int32_t>(firstRing); ring <= ringCount(); ++ring)
        VisitRingAcross(ring, t, b, visit);
}

// Visits the cells of `ring` that reach y = t .. b, measured from the
// middle. A radius of the ring at angle θ spans y = r·sin θ for r from the
// inner to the outer circle, so it meets the band for the sines between
// lowSine and highSine: on the right half for θ from asin(lowSine) to
// asin(highSine), on the left half mirrored about the vertical.
void CircleGraph::VisitRingAcross(std::int32_t ring, double t, double b,
                                  const std::function<void(std::int32_t cell)>& visit) const {
    const double inner = ring * depth_;
    const double outer = (ring + 1) * depth_;
    const double lowSine = std::max(-1.0, t > 0 ? t / outer : t / inner);
    const double highSine = std::min(1.0, b < 0 ? b / outer : b / inner);
    if (lowSine > highSine) return;
    const double low = std::asin(lowSine);
    const double high = std::asin(highSine);
    const Ring cells = rings_[ring];
    // The cell at `angle`, nudged by a millionth of a cell so that an angle
    // on the line between two cells takes both.
    const auto cellAt = [&](double angle, double nudge) {
        const double place = std::floor((angle + kPi / 2) / (2 * kPi) * cells.count + nudge);
        return static_cast<std::int32_t>(std::clamp(place, 0.0, cells.count - 1.0));
    };
    constexpr double kNudge = 1e-6;
    const std::int32_t rightFirst = cellAt(low, -kNudge);
    const std::int32_t rightLast = cellAt(high, kNudge);
    const std::int32_t leftFirst = std::max(cellAt(kPi - high, -kNudge), rightLast + 1);
    const std::int32_t leftLast = cellAt(kPi - low, kNudge);
    for (std::int32_t index = rightFirst; index <= rightLast; ++index) visit(cells.first + index);
    for (std::int32_t index = leftFirst; index <= leftLast; ++index) visit(cells.first + index);
}

} // namespace shape
