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
    int SideCount(std::int32_t cell) const override;
    std::int32_t Neighbour(std::int32_t cell, int side) const override;
    int BackSide(std::int32_t cell, int side) const override;
    SideDrawing Side(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override { return clearance_; }
    std::int32_t CentreCell() const override { return 0; }
    std::string_view name() const override { return "circle"; }

    // Rings outside the centre cell.
    std::int32_t ringCount() const { return rings_; }
    // The cells of ring `ring`, 1 .. ringCount(); ring 0 is the centre cell.
    std::int32_t CellsInRing(std::int32_t ring) const { return RunOf(ring).count; }
    std::int32_t RingOf(std::int32_t cell) const { return PlaceOf(cell).ring; }
    Point middle() const { return middle_; }
    // The centre cell's radius, and the depth of every ring.
    double ringDepth() const { return depth_; }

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
    // Where a ring cell lies, and how its ring meets the rings beside it.
    struct Place {
        std::int32_t ring = 0;
        std::int32_t index = 0;  // on its ring, from 0 at the top
        std::int32_t first = 0;  // the number of its ring's cell 0
        std::int32_t count = 0;  // the cells of its ring
        bool splitsOutward = false;  // the next ring out has twice the cells
        bool halvesInward = false;   // the next ring in has half the cells
    };
    const RingRun& RunOf(std::int32_t ring) const;
    Place PlaceOf(std::int32_t cell) const;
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

} // namespace shape
