/*
 * Moves a walker one cell at a time and turns pointer strokes and arrow directions into such
 * moves. Steps pass through CanGo and Move, which keep to the openings, and Enter then updates the
 * trail and its per-cell bits together. For a drag, CellsCrossed samples the stroke into cells and
 * FollowCells feeds them to StepTo; for an arrow, SideToward only picks a side and leaves the
 * moving to its caller.
 */
#include "shape/walker.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace shape {

std::optional<Walker> Walker::Start(const Passages& passages, PlacedDoor entrance, PlacedDoor exit) {
    try {
        std::vector<bool> onTrail(static_cast<std::size_t>(passages.cellCount()));
        Walker walker(passages, entrance, exit, std::move(onTrail));
        return walker;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The trail starts with the entrance's cell and is never emptied, which Position relies on.
Walker::Walker(const Passages& passages, PlacedDoor entrance, PlacedDoor exit, std::vector<bool> onTrail)
    : passages_(&passages), entrance_(entrance), exit_(exit), onTrail_(std::move(onTrail)) {
    trail_.push_back(entrance.cell);
    onTrail_[static_cast<std::size_t>(entrance.cell)] = true;
}

bool Walker::CanGo(int side) const {
    if (out_ || side < 0 || side >= passages_->SideCount(Position())) return false;
    // Passages show no neighbour beyond a door, so the exit is recognised by its cell and side.
    // The entrance's door gets no such exception and stays shut.
    if (passages_->Through(Position(), side) != Passages::kNone) return true;
    return Position() == exit_.cell && side == exit_.side;
}

// The trail stays a simple path: a cell already on it is where the walker
// went before, so the trail is cut back to it. Each cell is pushed and
// popped at most once a visit, so a walk costs its length in all.
void Walker::Enter(std::int32_t cell) {
    ++steps_;
    if (onTrail_[static_cast<std::size_t>(cell)]) {
        // The bit guarantees that the cell is found before the trail runs out. On trail 5, 6, 7, 8
        // a step to 6 removes 8 and 7, and kept_ drops to at most 2.
        while (trail_.back() != cell) {
            onTrail_[static_cast<std::size_t>(trail_.back())] = false;
            trail_.pop_back();
        }
        kept_ = std::min(kept_, trail_.size());
        return;
    }
    trail_.push_back(cell);
    onTrail_[static_cast<std::size_t>(cell)] = true;
}

bool Walker::Move(int side) {
    if (!CanGo(side)) return false;
    const std::int32_t next = passages_->Through(Position(), side);
    // CanGo has passed, so no neighbour here means the exit's door. The position stays on the
    // exit's cell, and out_ blocks further moves.
    if (next == Passages::kNone) {
        ++steps_;
        out_ = true;
        return true;
    }
    Enter(next);
    return true;
}

int Walker::WaysOut(std::int32_t cell) const {
    int ways = 0;
    for (int side = 0; side < passages_->SideCount(cell); ++side)
        if (passages_->Through(cell, side) != Passages::kNone) ++ways;
    return ways;
}

std::int64_t Walker::Run(int side) {
    const std::int32_t start = Position();
    std::int64_t moved = 0;
    for (std::int32_t came = start; Move(side);) {
        ++moved;
        const std::int32_t here = Position();
        // Stopping at the start keeps a closed ring from running forever. Two ways mean a
        // corridor, one a dead end, more a junction.
        if (out_ || here == start || here == entrance_.cell || here == exit_.cell || WaysOut(here) != 2) break;
        // In a corridor: on through the open side that does not lead back.
        int onward = -1;
        for (int next = 0; next < passages_->SideCount(here) && onward < 0; ++next) {
            const std::int32_t beyond = passages_->Through(here, next);
            if (beyond != Passages::kNone && beyond != came) onward = next;
        }
        // Both openings may lead back to the same cell, which leaves no way onward.
        if (onward < 0) break;
        came = here;
        side = onward;
    }
    return moved;
}

bool Walker::StepTo(std::int32_t cell) {
    for (int side = 0; side < passages_->SideCount(Position()); ++side)
        if (passages_->Through(Position(), side) == cell && !out_) return Move(side);
    return false;
}

std::vector<std::int32_t> CellsCrossed(const Passages& passages, Point from, Point to, std::int32_t fromCell,
                                       double spacing) {
    std::vector<std::int32_t> cells;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Rounding up keeps samples no further apart than spacing: length 10 with spacing 4 gives 3
    // intervals, so 4 samples about 3.3 apart. Equal end points give a count of 0 and one sample.
    const auto count = static_cast<std::int64_t>(std::ceil(length / spacing));
    std::int32_t near = fromCell;
    for (std::int64_t i = 0; i <= count; ++i) {
        const double t = count == 0 ? 0 : double(i) / double(count);
        const std::int32_t cell = passages.CellAt({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, near);
        if (cell == Passages::kNone) continue;
        if (cells.empty() || cells.back() != cell) cells.push_back(cell);
        near = cell;
    }
    return cells;
}

std::int64_t FollowCells(Walker& walker, std::span<const std::int32_t> cells, bool& following) {
    std::int64_t moved = 0;
    // With the walker on 4 and cells 4, 5, 9, 5, 6, where 9 is walled off from 5, it moves to 5,
    // waits at 9, resumes when 5 comes again and enters 6: two moves.
    for (const std::int32_t cell : cells) {
        if (cell == walker.Position()) {
            following = true;
            continue;
        }
        if (following && walker.StepTo(cell)) {
            ++moved;
            continue;
        }
        following = false;
    }
    return moved;
}

int SideToward(const Walker& walker, const Passages& passages, double dx, double dy) {
    const std::int32_t cell = walker.Position();
    const Point centre = passages.Centre(cell);
    const double arrow = std::hypot(dx, dy);
    if (arrow == 0) return -1;
    int best = -1;
    double bestCos = 1e-9;
    for (int side = 0; side < passages.SideCount(cell); ++side) {
        if (!walker.CanGo(side)) continue;
        const Point middle = passages.SideMiddle(cell, side);
        const double ox = middle.x - centre.x, oy = middle.y - centre.y;
        const double length = std::hypot(ox, oy);
        if (length == 0) continue;
        const double cosine = (ox * dx + oy * dy) / (length * arrow);
        // The margin stops rounding from deciding a tie: on a square cell the arrow (1, 1) gives
        // right and down about 0.707 each, and right, tried first, stays. Starting just above 0
        // rules out sides at a right angle.
        if (cosine > bestCos + 1e-9) {
            bestCos = cosine;
            best = side;
        }
    }
    return best;
}

} // namespace shape
