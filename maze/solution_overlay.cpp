/*
 * Paints the solution as a band through the cells of its path, one picture row at a time. The
 * constructor turns the path into cells with a bit for each side the band leaves by, sorted by
 * cell number. PaintRow finds which cell rows a pixel row belongs to, and PaintCellRow splits each
 * cell into three runs down and three across, painting the pieces its links call for.
 */
#include "maze/solution_overlay.h"

#include <algorithm>

#include "maze/maze_parameters.h"

namespace maze {

namespace {

constexpr std::uint8_t Bit(Direction side) { return std::uint8_t(1u << static_cast<int>(side)); }

// The side of `cell` that its neighbour `next` lies on.
Direction SideTowards(std::int32_t cell, std::int32_t next, std::int32_t cols) {
    // Up and Down are tested first because in a maze one column wide cell + cols equals cell + 1,
    // which must count as Down.
    if (next == cell - cols) return Direction::Up;
    if (next == cell + cols) return Direction::Down;
    return next == cell - 1 ? Direction::Left : Direction::Right;
}

// Both ends are included. Only pixels of index 0, the background, are painted, so walls already in
// the row stay.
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
    // Leaves cells_ empty, and PaintRow then returns before it divides by cellH_.
    if (!Shows(path, cellW, cellH)) return;
    cells_.reserve(path.size());
    for (std::size_t k = 0; k < path.size(); ++k) {
        std::uint8_t links = 0;
        if (k > 0) links |= Bit(SideTowards(path[k], path[k - 1], cols));
        if (k + 1 < path.size()) links |= Bit(SideTowards(path[k], path[k + 1], cols));
        cells_.push_back({path[k], links});
    }
    // The doors' links carry the band out through the outer wall. They must be set before the
    // sort, while the first and last entries are still the path's ends.
    if (doors.entrance) cells_.front().links |= Bit(OutwardSide(doors.entrance->side));
    if (doors.exit) cells_.back().links |= Bit(OutwardSide(doors.exit->side));
    std::sort(cells_.begin(), cells_.end(), [](const PathCell& a, const PathCell& b) { return a.cell < b.cell; });
}

void SolutionOverlay::PaintRow(std::int32_t y, const RowPart& row, std::uint8_t index) const {
    // Rows above the grid must stop here: a small negative offset divided by cellH_ would round to
    // 0 and pass for cell row 0.
    if (cells_.empty() || y < kMargin) return;
    // Lattice row j belongs to the cells above it and below it.
    const std::int64_t offset = y - kMargin;
    const std::int64_t below = offset / cellH_;
    if (below < rows_) PaintCellRow(below, y, row, index);
    // With cells 10 high, y = 25 gives below = 1, whose runs begin at 26. The line is painted by
    // cell row 0 instead, as the end of its last run.
    if (offset % cellH_ == 0 && below > 0 && below <= rows_) PaintCellRow(below - 1, y, row, index);
}

void SolutionOverlay::PaintCellRow(std::int64_t r, std::int32_t y, const RowPart& row, std::uint8_t index) const {
    const Runs rows = RowRunsOf(r);
    const auto part = std::find_if(rows.begin(), rows.end(), [y](const Run& run) { return y >= run.first && y <= run.last; });
    // No run holds y when it is the top line of a cell row other than the first.
    if (part == rows.end()) return;
    // The runs stand in the order of Part, so the position found is the part itself.
    const auto rowsPart = static_cast<Part>(part - rows.begin());
    const RowPart::Span columns = row.CellsIn(kMargin, cellW_, cols_);
    ForEachCellIn(r, columns.first, columns.last, [&](const PathCell& cell) {
        const std::uint16_t pieces = PiecesOf(cell.links);
        const Runs runs = ColumnRunsOf(cell.cell - r * cols_);
        for (const Part columnsPart : {kBefore, kMiddle, kAfter})
            if (pieces & Piece(rowsPart, columnsPart)) PaintSpan(row, runs[columnsPart].first, runs[columnsPart].last, index);
    });
}

// The band's first row and column inside the cell are centred in the room
// between its walls.
SolutionOverlay::Runs SolutionOverlay::RowRunsOf(std::int64_t r) const {
    const std::int64_t top = kMargin + r * cellH_, bandTop = top + 1 + (cellH_ - 1 - thickness_) / 2;
    const std::int64_t bandBottom = bandTop + thickness_ - 1;
    return {Run{r > 0 ? top + 1 : top, bandTop - 1}, Run{bandTop, bandBottom}, Run{bandBottom + 1, top + cellH_}};
}

SolutionOverlay::Runs SolutionOverlay::ColumnRunsOf(std::int64_t c) const {
    const std::int64_t left = kMargin + c * cellW_, bandLeft = left + 1 + (cellW_ - 1 - thickness_) / 2;
    const std::int64_t bandRight = bandLeft + thickness_ - 1;
    return {Run{c > 0 ? left + 1 : left, bandLeft - 1}, Run{bandLeft, bandRight}, Run{bandRight + 1, left + cellW_}};
}

// The centre is always painted and the four corners never, so a cell linked left and down gets an
// L of three pieces that meet in the middle.
std::uint16_t SolutionOverlay::PiecesOf(std::uint8_t links) {
    const auto linked = [links](Direction side) { return (links & Bit(side)) != 0; };
    std::uint16_t pieces = Piece(kMiddle, kMiddle);
    if (linked(Direction::Left)) pieces |= Piece(kMiddle, kBefore);
    if (linked(Direction::Right)) pieces |= Piece(kMiddle, kAfter);
    if (linked(Direction::Up)) pieces |= Piece(kBefore, kMiddle);
    if (linked(Direction::Down)) pieces |= Piece(kAfter, kMiddle);
    return pieces;
}

} // namespace maze
