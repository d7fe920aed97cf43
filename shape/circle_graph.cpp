#include "shape/circle_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "shape/fit_and_rows.h"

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

CircleGraph::CircleGraph(const maze::MazeParameters& p) : rings_(p.m_nRows) {
    runs_.push_back({0, 0, 1});
    std::int64_t count = 1;
    for (std::int32_t ring = 1; ring <= rings_; ++ring) {
        const std::int64_t cells = CellsOfRing(ring, count);
        if (cells != count) runs_.push_back({ring, cellCount_, static_cast<std::int32_t>(cells)});
        count = cells;
        cellCount_ += static_cast<std::int32_t>(count);
    }
    const Fit fit = FitInto(p, 2, 2);  // a unit is the radius
    middle_ = {fit.origin.x + fit.unit, fit.origin.y + fit.unit};
    depth_ = fit.unit / (rings_ + 1.0);
    // From a ring cell's centre, half the depth in and out, and along the
    // circle through it half a cell to either side, least on the innermost
    // ring of a run.
    clearance_ = depth_;
    for (std::size_t run = 1; run < runs_.size(); ++run) {
        const double sideways = (runs_[run].firstRing + 0.5) * depth_ * std::sin(kPi / runs_[run].count);
        clearance_ = std::min({clearance_, depth_ / 2, sideways});
    }
}

const CircleGraph::RingRun& CircleGraph::RunOf(std::int32_t ring) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), ring,
                                        [](std::int32_t r, const RingRun& run) { return r < run.firstRing; });
    return after[-1];
}

CircleGraph::Place CircleGraph::PlaceOf(std::int32_t cell) const {
    // Most cells lie in the outermost runs, each holding more cells than
    // all the runs inside it: searching from the outside ends soonest.
    auto run = runs_.size() - 1;
    while (cell < runs_[run].firstCell) --run;
    const RingRun& own = runs_[run];
    const std::int32_t ring = own.firstRing + (cell - own.firstCell) / own.count;
    return PlaceOnRing(cell, ring, static_cast<std::int32_t>(run));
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
    if (cell == 0) return ArcSide(depth_, side, runs_[1].count);
    const Place place = PlaceOf(cell);
    const std::int64_t count = place.count;
    if (side == kInward) return ArcSide(place.ring * depth_, place.index, count);
    if (side == kPrevious) return RadialSide(place.ring, place.index, count);
    if (side == NextSide(place)) return RadialSide(place.ring, place.index + 1, count);
    const double outer = (place.ring + 1) * depth_;
    if (place.splitsOutward) return ArcSide(outer, 2 * std::int64_t(place.index) + (side - kOutward), 2 * count);
    return ArcSide(outer, place.index, count);
}

Point CircleGraph::Centre(std::int32_t cell) const {
    if (cell == 0) return middle_;
    const Place place = PlaceOf(cell);
    return At((place.ring + 0.5) * depth_, Angle(2 * std::int64_t(place.index) + 1, 2 * std::int64_t(place.count)));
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
    const RingRun& run = RunOf(ring);
    const std::int32_t count = run.count;
    const std::int32_t first = run.firstCell + (ring - run.firstRing) * count;
    const auto cellAt = [&](double angle) {
        const double place = std::floor((angle + kPi / 2) / (2 * kPi) * count);
        return static_cast<std::int32_t>(std::clamp(place, 0.0, count - 1.0));
    };
    const std::int32_t rightFirst = cellAt(low);
    const std::int32_t rightLast = cellAt(high);
    const std::int32_t leftFirst = std::max(cellAt(kPi - high), rightLast + 1);
    const std::int32_t leftLast = cellAt(kPi - low);
    for (std::int32_t index = rightFirst; index <= rightLast; ++index) visit(first + index);
    for (std::int32_t index = leftFirst; index <= leftLast; ++index) visit(first + index);
}

} // namespace shape
