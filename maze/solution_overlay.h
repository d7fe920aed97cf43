#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "maze/door.h"
#include "maze/row_part.h"

namespace maze {

// Whether a picture with cells of this size in pixels shows the solution:
// only when the cells have room inside their walls, a pixel across and a
// pixel down at least, so the line never covers a wall. The bitmap and the
// vector pictures both follow this, so they show it or not alike.
constexpr bool SolutionHasRoom(std::int64_t cellW, std::int64_t cellH) { return cellW >= 2 && cellH >= 2; }

// The solution as rows of pixels: a band about a third of a cell wide
// (at least one pixel) through the middle of each path cell, joining the
// middles of consecutive cells across their open wall and reaching out
// through the doors to the outer wall's line. It paints only pixels that
// are background, so never a wall. Nothing is painted in cells without
// room for it (SolutionHasRoom).
class SolutionOverlay {
public:
    SolutionOverlay() = default;
    // `path` runs from the entrance to the exit; cellW and cellH are the
    // picture's cell sizes in pixels.
    SolutionOverlay(std::span<const std::int32_t> path, const Doors& doors, std::int32_t cols, std::int32_t rows,
                    std::int64_t cellW, std::int64_t cellH);

    // Whether the overlay of `path` in cells of this size paints anything,
    // known before it is made: there is a path, and the cells have room.
    static bool Shows(std::span<const std::int32_t> path, std::int64_t cellW, std::int64_t cellH) {
        return !path.empty() && SolutionHasRoom(cellW, cellH);
    }
    bool empty() const { return cells_.empty(); }
    // Paints `index` over the background pixels (index 0) of the part of
    // picture row y, in time of the path cells the part meets.
    void PaintRow(std::int32_t y, const RowPart& row, std::uint8_t index) const;

    // The line in a path cell is pieces of the cell: a run of its rows by
    // a run of its columns, each run's ends inclusive. Across the cell run
    // the part left of the line's middle, the middle and the part right of
    // it; down it the arm up, the band across and the arm down. A cell
    // covers the band in the middle, and the band in a side part or an arm
    // in the middle for each side the line leaves it by. The pixels a cell
    // shares with the path cell to its left or above are its neighbour's,
    // so every pixel the line paints lies in one piece, and all are
    // background in the picture of a maze whose path runs through open
    // walls and doors.
    struct Run {
        std::int64_t first;
        std::int64_t last;
    };
    enum Part : std::size_t { kBefore, kMiddle, kAfter };  // above or left of the middle, the middle, below or right
    using Runs = std::array<Run, 3>;
    // The runs of rows of cell row r and of columns of column c.
    Runs RowRunsOf(std::int64_t r) const;
    Runs ColumnRunsOf(std::int64_t c) const;
    // Calls `visit(r, c, pieces)` for the path cells of cell rows
    // firstRow .. lastRow and columns firstCol .. lastCol, with a bit
    // Piece(rows, columns) set in `pieces` for each piece the cell covers.
    static constexpr std::uint16_t Piece(Part rows, Part columns) { return std::uint16_t(1u << (3 * rows + columns)); }
    template <class Visit>
    void ForEachPathCell(std::int64_t firstRow, std::int64_t lastRow, std::int64_t firstCol, std::int64_t lastCol,
                         Visit&& visit) const {
        firstCol = std::max<std::int64_t>(firstCol, 0), lastCol = std::min(lastCol, cols_ - 1);
        if (firstCol > lastCol) return;
        // Each row's cells are looked for from the last row's on, in steps
        // that double: near, where a whole search of the path would roam.
        auto from = cells_.begin();
        for (std::int64_t r = std::max<std::int64_t>(firstRow, 0); r <= std::min(lastRow, rows_ - 1); ++r) {
            const std::int64_t first = r * cols_ + firstCol, last = r * cols_ + lastCol;
            auto low = from, high = from;
            for (std::ptrdiff_t step = 1; high != cells_.end() && high->cell < first; step *= 2)
                low = high, high = cells_.end() - high > step ? high + step : cells_.end();
            auto it = std::lower_bound(low, high, first, [](const PathCell& p, std::int64_t cell) { return p.cell < cell; });
            for (; it != cells_.end() && it->cell <= last; ++it) visit(r, std::int64_t{it->cell} - r * cols_, PiecesOf(it->links));
            from = it;
        }
    }

private:
    struct PathCell {
        std::int32_t cell;
        std::uint8_t links;  // a bit for each side the line leaves the cell by
    };

    void PaintCellRow(std::int64_t r, std::int32_t y, const RowPart& row, std::uint8_t index) const;
    static std::uint16_t PiecesOf(std::uint8_t links);
    // Calls `visit(cell)` for the path cells of row r in columns first .. last.
    template <class Visit>
    void ForEachCellIn(std::int64_t r, std::int64_t first, std::int64_t last, Visit&& visit) const {
        first = std::max<std::int64_t>(first, 0), last = std::min(last, cols_ - 1);
        if (first > last) return;
        auto it = std::lower_bound(cells_.begin(), cells_.end(), r * cols_ + first,
                                   [](const PathCell& p, std::int64_t cell) { return p.cell < cell; });
        for (; it != cells_.end() && it->cell <= r * cols_ + last; ++it) visit(*it);
    }

    std::vector<PathCell> cells_;  // sorted by cell
    std::int64_t cols_ = 0;
    std::int64_t rows_ = 0;
    std::int64_t cellW_ = 0;
    std::int64_t cellH_ = 0;
    std::int64_t thickness_ = 0;
};

} // namespace maze
