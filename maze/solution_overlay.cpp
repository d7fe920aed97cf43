#include "maze/solution_overlay.h"

#include <algorithm>

#include "maze/maze_parameters.h"

namespace maze {

namespace {

constexpr std::uint8_t Bit(Direction side) { return std::uint8_t(1u << static_cast<int>(side)); }

// The side of `cell` that its neighbour `next` lies on.
Direction SideTowards(std::int32_t cell, std::int32_t next, std::int32_t cols) {
    if (next == cell - cols) return Direction::Up;
    if (next == cell + cols) return Direction::Down;
    return next == cell - 1 ? Direction::Left : Direction::Right;
}

void PaintSpan(const RowPart& row, std::int64_t from, std::int64_t to, std::uint8_t index) {
    from = std::max(from, row.left);
    to = std::min(to, row.right - 1);
    for (std::int64_t x = from; x <= to; ++x)
        if (row[x] == 0) row[x] = index;
}

} // namespace

SolutionOverlay::SolutionOverlay(std::span<const std::int32_t> path, const Doors& doors, std::int32_t cols,
                                 std::int32_t rows, std::int64_t cellW, std::int64_t cellH)
    : cols_(cols), rows_(rows), cellW_(cellW), cellH_(cellH), thickness_(std::max<std::int64_t>(1, std::min(cellW, cellH) / 3)) {
    if (path.empty() || !SolutionHasRoom(cellW, cellH)) return;
    cells_.reserve(path.size());
    for (std::size_t k = 0; k < path.size(); ++k) {
        std::uint8_t links = 0;
        if (k > 0) links |= Bit(SideTowards(path[k], path[k - 1], cols));
        if (k + 1 < path.size()) links |= Bit(SideTowards(path[k], path[k + 1], cols));
        cells_.push_back({path[k], links});
    }
    if (doors.entrance) cells_.front().links |= Bit(OutwardSide(doors.entrance->side));
    if (doors.exit) cells_.back().links |= Bit(OutwardSide(doors.exit->side));
    std::sort(cells_.begin(), cells_.end(), [](const PathCell& a, const PathCell& b) { return a.cell < b.cell; });
}

void SolutionOverlay::PaintRow(std::int32_t y, const RowPart& row, std::uint8_t index) const {
    if (cells_.empty() || y < kMargin) return;
    // Lattice row j belongs to the cells above it and below it.
    const std::int64_t offset = y - kMargin;
    const std::int64_t below = offset / cellH_;
    if (below < rows_) PaintCellRow(below, y, row, index);
    if (offset % cellH_ == 0 && below > 0 && below <= rows_) PaintCellRow(below - 1, y, row, index);
}

void SolutionOverlay::PaintCellRow(std::int64_t r, std::int32_t y, const RowPart& row, std::uint8_t index) const {
    const RowPart::Span columns = row.CellsIn(kMargin, cellW_, cols_);
    if (columns.first > columns.last) return;
    const auto first = std::lower_bound(cells_.begin(), cells_.end(), r * cols_ + columns.first,
                                        [](const PathCell& p, std::int64_t cell) { return p.cell < cell; });
    const std::int64_t top = kMargin + r * cellH_, bottom = top + cellH_;
    // The band's first row and column inside the cell, centred in the room
    // between its walls.
    const std::int64_t bandTop = top + 1 + (cellH_ - 1 - thickness_) / 2, bandBottom = bandTop + thickness_ - 1;
    const bool inBand = y >= bandTop && y <= bandBottom;
    for (auto it = first; it != cells_.end() && it->cell <= r * cols_ + columns.last; ++it) {
        const std::int64_t left = kMargin + (it->cell - r * cols_) * cellW_, right = left + cellW_;
        const std::int64_t bandLeft = left + 1 + (cellW_ - 1 - thickness_) / 2, bandRight = bandLeft + thickness_ - 1;
        const std::uint8_t links = it->links;
        if (inBand) {
            const std::int64_t from = links & Bit(Direction::Left) ? left : bandLeft;
            const std::int64_t to = links & Bit(Direction::Right) ? right : bandRight;
            PaintSpan(row, from, to, index);
        } else if ((y < bandTop && (links & Bit(Direction::Up)) && y >= top) ||
                   (y > bandBottom && (links & Bit(Direction::Down)) && y <= bottom)) {
            PaintSpan(row, bandLeft, bandRight, index);
        }
    }
}

} // namespace maze
