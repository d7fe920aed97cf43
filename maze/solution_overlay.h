#pragma once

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

    bool empty() const { return cells_.empty(); }
    // Paints `index` over the background pixels (index 0) of the part of
    // picture row y, in time of the path cells the part meets.
    void PaintRow(std::int32_t y, const RowPart& row, std::uint8_t index) const;

private:
    struct PathCell {
        std::int32_t cell;
        std::uint8_t links;  // a bit for each side the line leaves the cell by
    };

    void PaintCellRow(std::int64_t r, std::int32_t y, const RowPart& row, std::uint8_t index) const;

    std::vector<PathCell> cells_;  // sorted by cell
    std::int64_t cols_ = 0;
    std::int64_t rows_ = 0;
    std::int64_t cellW_ = 0;
    std::int64_t cellH_ = 0;
    std::int64_t thickness_ = 0;
};

} // namespace maze
