#pragma once

#include <cstdint>
#include <vector>

#include "maze/maze_parameters.h"
#include "shape/geometry.h"
#include "shape/maze_graph.h"

namespace shape {

// A round maze: a centre cell and rows rings round it (cols is not used),
// all rings as deep as the centre cell's radius, the circle's diameter the
// smaller of the width and the height, centred in the picture inside its
// margins.
//
// Ring 1 has 6 cells. Each ring further out has twice as many cells as the
// ring inside it when its cells stay at least as wide as they are deep,
// the width measured along the ring's inner circle; else as many. Cells are
// numbered from the centre (0) ring by ring outwards, each ring clockwise
// from the top: cell 0 of a ring begins at the angle −π/2.
//
// The centre cell's sides are its six neighbours in ring 1, in their order.
// A ring cell's sides go clockwise round it: inward, the previous cell on
// its ring, outward (two sides, one for each neighbour, where the ring
// outside has twice as many cells; one outer side on the last ring), and
// the next cell on its ring last. Inner and outer sides are arcs, always
// drawn clockwise (positive sweep); the sides between cells of one ring
// are segments drawn outwards. A side is drawn alike from either cell.
class CircleGraph final : public MazeGraph {
public:
    enum SideIndex { kInward = 0, kPrevious = 1, kOutward = 2 };

    // The cells of a circle of `rings` rings, the centre included; once the
    // count passes INT32_MAX it stops counting and returns a larger number.
    static std::int64_t CellCountFor(std::int32_t rings);

    // `parameters` must pass CheckParameters and CellCountFor(rows) must fit
    // a signed 32-bit count. Throws std::bad_alloc when the small table of
    // ring sizes cannot be had.
    explicit CircleGraph(const maze::MazeParameters& parameters);

    std::int32_t cellCount() const override { return cellCount_; }
    int SideCount(std::int32_t cell) const override { return SideCountAt(PlaceOf(cell)); }
    std::int32_t Neighbour(std::int32_t cell, int side) const override { return NeighbourAt(PlaceOf(cell), side); }
    int BackSide(std::int32_t cell, int side) const override { return BackSideAt(PlaceOf(cell), side); }
    SideDrawing Side(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override { return clearance_; }
    std::int32_t CentreCell() const override { return 0; }
    // Every cell reaches every other through neighbours: carving looks
    // for no parts.
    bool Connected() const { return true; }
    std::string_view name() const override { return "circle"; }

    // Rings outside the centre cell.
    std::int32_t ringCount() const { return rings_; }
    // The cells of ring `ring`, 1 .. ringCount(); ring 0 is the centre cell.
    std::int32_t CellsInRing(std::int32_t ring) const { return RunOf(ring).count; }
    std::int32_t RingOf(std::int32_t cell) const { return PlaceOf(cell).ring; }
    Point middle() const { return middle_; }
    // The centre cell's radius, and the depth of every ring.
    double ringDepth() const { return depth_; }

    // Where a cell lies, and how its ring meets the rings beside it: what
    // its neighbours and sides are found from without a search. The
    // carvings keep one as they move (PlaceBeyond), as finding it from the
    // number alone (PlaceOf) searches the runs of rings and divides.
    struct Place {
        std::int32_t cell = 0;
        std::int32_t ring = 0;   // 0 for the centre cell
        std::int32_t run = 0;    // the run of rings its ring belongs to
        std::int32_t index = 0;  // on its ring, from 0 at the top
        std::int32_t first = 0;  // the number of its ring's cell 0
        std::int32_t count = 0;  // the cells of its ring
        bool splitsOutward = false;  // the next ring out has twice the cells
        bool halvesInward = false;   // the next ring in has half the cells
        friend bool operator==(const Place&, const Place&) = default;
    };
    Place PlaceOf(std::int32_t cell) const;
    // The place of the cell after `place` in cell order.
    Place PlaceAfter(const Place& place) const;
    // The place of `next`, the neighbour beyond side `side` of `place`.
    // Always inlined: a random walk takes it every step.
    [[gnu::always_inline]] Place PlaceBeyond(const Place& place, int side, std::int32_t next) const;
    int SideCountAt(const Place& place) const { return place.ring == 0 ? runs_[1].count : NextSide(place) + 1; }
    std::int32_t NeighbourAt(const Place& place, int side) const;
    int BackSideAt(const Place& place, int side) const;

private:
    // Rings of one size in a row: rings firstRing up to the next run's
    // firstRing hold `count` cells each, the first of them beginning with
    // cell firstCell. Sizes only double, so a circle has a few dozen runs
    // however many rings it has.
    struct RingRun {
        std::int32_t firstRing = 0;
        std::int32_t firstCell = 0;
        std::int32_t count = 0;
    };
    const RingRun& RunOf(std::int32_t ring) const;
    // The place of `cell`, which lies on `ring` of run `run`.
    Place PlaceOnRing(std::int32_t cell, std::int32_t ring, std::int32_t run) const;
    static int NextSide(const Place& place) { return place.splitsOutward ? 4 : 3; }
    // The angle where cell `index` of a ring of `count` cells begins.
    static double Angle(std::int64_t index, std::int64_t count);
    Point At(double radius, double angle) const;
    SideDrawing ArcSide(double radius, std::int64_t index, std::int64_t count) const;
    // The side between cells index − 1 and index of a ring of `count`.
    SideDrawing RadialSide(std::int32_t ring, std::int64_t index, std::int64_t count) const;
    void VisitRingAcross(std::int32_t ring, double t, double b,
                         const std::function<void(std::int32_t cell)>& visit) const;

    std::vector<RingRun> runs_;  // [0] the centre cell alone, then outwards
    std::int32_t rings_ = 0;
    std::int32_t cellCount_ = 1;
    Point middle_;
    double depth_ = 0;
    double clearance_ = 0;
};

// Defined here so that code holding the graph's own class (the carvings)
// finds neighbours inline, without a call a side.
inline CircleGraph::Place CircleGraph::PlaceOnRing(std::int32_t cell, std::int32_t ring, std::int32_t run) const {
    const RingRun& own = runs_[static_cast<std::size_t>(run)];
    const auto next = static_cast<std::size_t>(run) + 1;
    Place place;
    place.cell = cell;
    place.ring = ring;
    place.run = run;
    place.count = own.count;
    place.first = own.firstCell + (ring - own.firstRing) * own.count;
    place.index = cell - place.first;
    place.splitsOutward = next < runs_.size() && runs_[next].firstRing == ring + 1;
    place.halvesInward = ring == own.firstRing && ring > 1;
    return place;
}

inline CircleGraph::Place CircleGraph::PlaceAfter(const Place& place) const {
    if (place.index + 1 < place.count) {
        Place after = place;
        ++after.cell;
        ++after.index;
        return after;
    }
    return PlaceOnRing(place.cell + 1, place.ring + 1, place.splitsOutward ? place.run + 1 : place.run);
}

inline CircleGraph::Place CircleGraph::PlaceBeyond(const Place& place, int side, std::int32_t next) const {
    if (place.ring == 0) return PlaceOnRing(next, 1, 1);
    if (side == kInward) {
        if (place.ring == 1) return PlaceOnRing(0, 0, 0);
        return PlaceOnRing(next, place.ring - 1, place.halvesInward ? place.run - 1 : place.run);
    }
    if (side == kPrevious || side == NextSide(place)) {
        Place along = place;
        along.cell = next;
        along.index = next - place.first;
        return along;
    }
    return PlaceOnRing(next, place.ring + 1, place.splitsOutward ? place.run + 1 : place.run);
}

inline std::int32_t CircleGraph::NeighbourAt(const Place& place, int side) const {
    if (place.ring == 0) return 1 + side;
    if (side == kInward) {
        if (place.ring == 1) return 0;
        if (place.halvesInward) return place.first - place.count / 2 + place.index / 2;
        return place.first - place.count + place.index;
    }
    if (side == kPrevious) return place.first + (place.index == 0 ? place.count - 1 : place.index - 1);
    if (side == NextSide(place)) return place.first + (place.index + 1 == place.count ? 0 : place.index + 1);
    if (place.ring == rings_) return kOutside;
    const std::int32_t outer = place.first + place.count;
    return outer + (place.splitsOutward ? 2 * place.index + (side - kOutward) : place.index);
}

inline int CircleGraph::BackSideAt(const Place& place, int side) const {
    if (place.ring == 0) return kInward;
    if (side == kInward) {
        if (place.ring == 1) return place.index;
        return place.halvesInward ? kOutward + (place.index & 1) : kOutward;
    }
    if (side == kPrevious) return NextSide(place);
    if (side == NextSide(place)) return kPrevious;
    return kInward;
}

} // namespace shape
