#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shape/geometry.h"
#include "shape/passages.h"
#include "shape/shape_scene.h"

namespace shape {

// Someone walking a maze from its entrance: where they stand, the way they
// came (the trail) and how many steps they took. The trail is always a
// simple path from the entrance's cell to where the walker stands: going
// back onto a cell of the trail cuts the trail back to that cell. A step is
// one cell moved, back steps included. The walker never goes through a
// wall; it may leave the maze only through the exit's door.
class Walker {
public:
    // A walker standing in the entrance's cell; none when memory for a bit
    // a cell cannot be had. The passages must outlive it; the doors' cells
    // must be cells of the passages.
    static std::optional<Walker> Start(const Passages& passages, PlacedDoor entrance, PlacedDoor exit);

    std::int32_t Position() const { return trail_.back(); }
    // From the entrance's cell to the position, each cell next to the last.
    std::span<const std::int32_t> Trail() const { return trail_; }
    bool OnTrail(std::int32_t cell) const { return onTrail_[static_cast<std::size_t>(cell)]; }
    std::int64_t Steps() const { return steps_; }
    // How many cells at the trail's beginning no move has taken off since
    // the last MarkTrail (since the start before the first): what a copy of
    // the trail made then may keep when it catches up.
    std::size_t TrailKept() const { return kept_; }
    void MarkTrail() { kept_ = trail_.size(); }
    // Whether the walker stands in the exit's cell, or has stepped out
    // through its door.
    bool AtExit() const { return out_ || Position() == exit_.cell; }
    bool SteppedOut() const { return out_; }

    // Whether side `side` of where the walker stands can be gone through:
    // an opening to a neighbour, or the exit's door from the exit's cell.
    bool CanGo(int side) const;
    // One cell through side `side`; false, standing still, at a wall.
    bool Move(int side);
    // Along the corridor through side `side` until a cell with a choice of
    // ways (a junction), a dead end, a door's cell or the cell the run began
    // in; returns the cells moved, 0 at a wall.
    std::int64_t Run(int side);
    // One step to `cell`, which must be beside the position through an
    // open side; false, standing still, otherwise.
    bool StepTo(std::int32_t cell);

private:
    Walker(const Passages& passages, PlacedDoor entrance, PlacedDoor exit, std::vector<bool> onTrail);
    void Enter(std::int32_t cell);
    // The number of ways out of `cell`: open sides to neighbours and the
    // exit's door.
    int WaysOut(std::int32_t cell) const;

    const Passages* passages_;
    PlacedDoor entrance_;
    PlacedDoor exit_;
    std::vector<std::int32_t> trail_;
    std::vector<bool> onTrail_;
    std::int64_t steps_ = 0;
    std::size_t kept_ = 1;
    bool out_ = false;
};

// The cells a pointer crosses going from `from` to `to` (picture pixels),
// in order, without repeats next to each other, beginning with the cell
// under `from` (`fromCell` when known, as the search's start), looked at
// every `spacing` pixels (more than 0) so that no cell on the way is
// skipped when the spacing is below the cells' smallest width. Points off
// the maze are left out.
std::vector<std::int32_t> CellsCrossed(const Passages& passages, Point from, Point to, std::int32_t fromCell,
                                       double spacing);

// Walks `walker` along `cells` a pointer crossed: from its position into
// the next cell crossed when that is open to it. Once the pointer leaves
// the walker's cell for one the walker cannot enter, the walker waits until
// the pointer comes back over its cell; `following` carries that state from
// one call to the next (true at the start of a drag from the walker).
// Returns the cells moved.
std::int64_t FollowCells(Walker& walker, std::span<const std::int32_t> cells, bool& following);

// The side of `cell` an arrow pointing (dx, dy) (picture axes, y down)
// goes through: of the sides the walker can go through there, the one whose
// middle lies in the direction nearest the arrow's as seen from the cell's
// centre, if less than a right angle off; ties go to the first side.
// −1 when none is.
int SideToward(const Walker& walker, const Passages& passages, double dx, double dy);

} // namespace shape
