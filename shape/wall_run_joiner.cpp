#include "shape/wall_run_joiner.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace shape {

namespace {

constexpr double kKeyScale = 1024;
constexpr double kTwoPi = 2 * std::numbers::pi;
// How far apart two circles' centres or radii may be and still be one
// circle, and how far from one line a segment may turn and still be on it:
// shapes compute shared corners by separate arithmetic, never more apart.
constexpr double kSameCircle = 1e-6;
constexpr double kSameLine = 1e-9;
// A run stays short of a whole circle by more than rounding.
constexpr double kWholeCircle = kTwoPi - 1e-9;

// Arcs turn clockwise, so that one continues another when it starts
// where the other ends; an arc of no sweep is the segment between its ends.
SideDrawing Normalized(const SideDrawing& wall) {
    SideDrawing normal = wall;
    if (normal.kind != SideDrawing::Kind::Arc) return normal;
    if (normal.sweep == 0) {
        normal.kind = SideDrawing::Kind::Segment;
    } else if (normal.sweep < 0) {
        std::swap(normal.from, normal.to);
        normal.start += normal.sweep;
        normal.sweep = -normal.sweep;
    }
    return normal;
}

double Length(double x, double y) { return std::hypot(x, y); }

} // namespace

WallRunJoiner::Key WallRunJoiner::KeyOf(Point point) {
    return {static_cast<std::int64_t>(std::floor(point.x * kKeyScale + 0.5)),
            static_cast<std::int64_t>(std::floor(point.y * kKeyScale + 0.5))};
}

WallRunJoiner::WallRunJoiner(Emit emit, std::uint32_t capacity)
    : emit_(std::move(emit)), capacity_(std::max(capacity, 1u)), runs_(std::size_t{capacity_} + 1) {
    free_.reserve(runs_.size());
    for (std::size_t slot = runs_.size(); slot-- > 0;) free_.push_back(static_cast<std::uint32_t>(slot));
    // Two ends a run: the table stays at most two thirds full, so probes stay short.
    std::size_t slots = 4;
    while (slots < 3 * runs_.size()) slots *= 2;
    ends_.resize(slots);
}

std::size_t WallRunJoiner::SlotOf(const Key& key) const {
    // Keys of a lattice share their low bits: every bit is mixed into the slot.
    std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(key.y);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::size_t>(h ^ (h >> 33)) & (ends_.size() - 1);
}

namespace {

// `run` and `wall` as one drawing, when `wall` continues `run`; `meets`
// tells whether two points are one end. A point joins whatever passes it.
template <class Meets>
std::optional<SideDrawing> Joined(const SideDrawing& run, const SideDrawing& wall, Meets meets) {
    const auto isPoint = [&](const SideDrawing& d) {
        return d.kind == SideDrawing::Kind::Segment && meets(d.from, d.to);
    };
    if (isPoint(wall)) return meets(wall.from, run.from) || meets(wall.from, run.to) ? std::optional(run) : std::nullopt;
    if (isPoint(run)) return meets(run.from, wall.from) || meets(run.from, wall.to) ? std::optional(wall) : std::nullopt;
    if (run.kind != wall.kind) return std::nullopt;
    if (run.kind == SideDrawing::Kind::Arc) {
        const bool sameCircle = Length(run.centre.x - wall.centre.x, run.centre.y - wall.centre.y) <= kSameCircle &&
                                std::abs(run.radius - wall.radius) <= kSameCircle;
        if (!sameCircle || run.sweep + wall.sweep >= kWholeCircle) return std::nullopt;
        const SideDrawing* first = nullptr;
        const SideDrawing* second = nullptr;
        if (meets(run.to, wall.from)) first = &run, second = &wall;
        else if (meets(wall.to, run.from)) first = &wall, second = &run;
        else return std::nullopt;
        SideDrawing joined = *first;
        joined.sweep = first->sweep + second->sweep;
        joined.to = second->to;
        return joined;
    }
    // Segments: they share an end and leave it in opposite directions along one line.
    for (const bool runEnds : {true, false}) {
        for (const bool wallStarts : {true, false}) {
            const Point shared = runEnds ? run.to : run.from;
            const Point runFar = runEnds ? run.from : run.to;
            const Point wallShared = wallStarts ? wall.from : wall.to;
            const Point wallFar = wallStarts ? wall.to : wall.from;
            if (!meets(shared, wallShared)) continue;
            const double ux = runFar.x - shared.x, uy = runFar.y - shared.y;
            const double vx = wallFar.x - shared.x, vy = wallFar.y - shared.y;
            const bool oneLine = std::abs(ux * vy - uy * vx) <= kSameLine * Length(ux, uy) * Length(vx, vy);
            if (!oneLine || ux * vx + uy * vy >= 0) continue;
            SideDrawing joined = run;
            if (runEnds) joined.to = wallFar;
            else joined.from = wallFar;
            return joined;
        }
    }
    return std::nullopt;
}

} // namespace

void WallRunJoiner::Add(const SideDrawing& wall) {
    const SideDrawing piece = Normalized(wall);
    SideDrawing joined;
    const std::uint32_t run = FindJoinable(piece, kNone, joined);
    if (run == kNone) {
        Insert(piece);
        if (waiting_ > capacity_) {
            emit_(runs_[oldest_].drawing);
            Remove(oldest_);
        }
        return;
    }
    Reshape(run, joined);
    // The run's new end may meet another run that now continues it; its
    // other end met none before and still meets none.
    for (std::uint32_t other; (other = FindJoinable(runs_[run].drawing, run, joined)) != kNone;) {
        Remove(other);
        Reshape(run, joined);
    }
}

void WallRunJoiner::Finish() {
    while (oldest_ != kNone) {
        emit_(runs_[oldest_].drawing);
        Remove(oldest_);
    }
}

std::uint32_t WallRunJoiner::FindJoinable(const SideDrawing& piece, std::uint32_t self, SideDrawing& joined) const {
    const auto meets = [](Point a, Point b) { return KeyOf(a) == KeyOf(b); };
    for (const Point end : {piece.from, piece.to}) {
        const Key key = KeyOf(end);
        for (std::size_t slot = SlotOf(key); ends_[slot].run != kNone; slot = (slot + 1) & (ends_.size() - 1)) {
            const std::uint32_t run = ends_[slot].run;
            if (run == self || !(ends_[slot].key == key)) continue;
            if (std::optional<SideDrawing> both = Joined(runs_[run].drawing, piece, meets)) {
                joined = *both;
                return run;
            }
        }
    }
    return kNone;
}

// A run's ends move: only the table entries of ends that changed are
// touched, and the run counts as the most recently made.
void WallRunJoiner::Reshape(std::uint32_t run, const SideDrawing& drawing) {
    Run& r = runs_[run];
    const Key before[2] = {KeyOf(r.drawing.from), KeyOf(r.drawing.to)};
    const Key after[2] = {KeyOf(drawing.from), KeyOf(drawing.to)};
    bool kept[2] = {false, false}, reused[2] = {false, false};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if (!kept[i] && !reused[j] && before[i] == after[j]) kept[i] = reused[j] = true;
    for (int i = 0; i < 2; ++i)
        if (!kept[i]) RemoveEnd(before[i], run);
    for (int j = 0; j < 2; ++j)
        if (!reused[j]) AddEnd(after[j], run);
    r.drawing = drawing;
    Unlink(run);
    Link(run);
}

void WallRunJoiner::Insert(const SideDrawing& drawing) {
    const std::uint32_t run = free_.back();
    free_.pop_back();
    runs_[run].drawing = drawing;
    Link(run);
    ++waiting_;
    AddEnd(KeyOf(drawing.from), run);
    AddEnd(KeyOf(drawing.to), run);
}

void WallRunJoiner::Remove(std::uint32_t run) {
    Run& r = runs_[run];
    RemoveEnd(KeyOf(r.drawing.from), run);
    RemoveEnd(KeyOf(r.drawing.to), run);
    Unlink(run);
    free_.push_back(run);
    --waiting_;
}

void WallRunJoiner::Link(std::uint32_t run) {
    runs_[run].older = newest_;
    runs_[run].newer = kNone;
    (newest_ != kNone ? runs_[newest_].newer : oldest_) = run;
    newest_ = run;
}

void WallRunJoiner::Unlink(std::uint32_t run) {
    const Run& r = runs_[run];
    (r.older != kNone ? runs_[r.older].newer : oldest_) = r.newer;
    (r.newer != kNone ? runs_[r.newer].older : newest_) = r.older;
}

void WallRunJoiner::AddEnd(const Key& key, std::uint32_t run) {
    std::size_t slot = SlotOf(key);
    while (ends_[slot].run != kNone) slot = (slot + 1) & (ends_.size() - 1);
    ends_[slot] = {key, run};
}

// Takes the entry out and moves later entries of its probe chain back
// into the gap, so that no lookup stops short of them.
void WallRunJoiner::RemoveEnd(const Key& key, std::uint32_t run) {
    const std::size_t mask = ends_.size() - 1;
    std::size_t gap = SlotOf(key);
    while (!(ends_[gap].run == run && ends_[gap].key == key)) gap = (gap + 1) & mask;
    for (std::size_t next = (gap + 1) & mask; ends_[next].run != kNone; next = (next + 1) & mask) {
        const std::size_t home = SlotOf(ends_[next].key);
        // The entry may move back when its home is not cyclically within (gap, next].
        const bool homeBetween = gap < next ? home > gap && home <= next : home > gap || home <= next;
        if (homeBetween) continue;
        ends_[gap] = ends_[next];
        gap = next;
    }
    ends_[gap].run = kNone;
}

} // namespace shape
