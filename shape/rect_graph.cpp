/*
 * Lays the square grid's cells on the whole-pixel lattice of LatticeOf. Side and Centre split a
 * cell number into row and column, while ForEachCellAcross goes from picture rows back to cell
 * numbers; all take edges from X and Y, so neighbours agree exactly.
 */
#include "shape/rect_graph.h"

#include <algorithm>
#include <cmath>

#include "maze/pixel_lattice.h"

namespace shape {

RectGraph::RectGraph(const maze::MazeParameters& p)
    : cols_(p.m_nCols), rows_(p.m_nRows), cellW_(maze::LatticeOf(p).cellW), cellH_(maze::LatticeOf(p).cellH) {}

SideDrawing RectGraph::Side(std::int32_t cell, int side) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    // The corners clockwise from the top left; side k runs from corner k to k + 1.
    const Point corners[4] = {{X(col), Y(row)}, {X(col + 1), Y(row)}, {X(col + 1), Y(row + 1)}, {X(col), Y(row + 1)}};
    SideDrawing drawing;
    drawing.from = corners[side];
    // Side 3 wraps round to corner 0, so the left side runs upwards.
    drawing.to = corners[(side + 1) % 4];
    return drawing;
}

Point RectGraph::Centre(std::int32_t cell) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    return {(X(col) + X(col + 1)) / 2, (Y(row) + Y(row + 1)) / 2};
}

void RectGraph::ForEachCellAcross(double top, double bottom,
                                  const std::function<void(std::int32_t cell)>& visit) const {
    // Row r spans Y(r) .. Y(r + 1); with rows of no height every row lies on one line.
    std::int64_t first = 0;
    std::int64_t last = rows_ - 1;
    if (cellH_ > 0) {
        // The extra row takes in a wall lying exactly on `top`: with a margin of 15, cellH_ 10 and
        // top 35, floor gives row 2, yet row 1 ends at 35.
        first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor((top - maze::kMargin) / cellH_)) - 1);
        last = std::min<std::int64_t>(rows_ - 1, static_cast<std::int64_t>(std::ceil((bottom - maze::kMargin) / cellH_)));
    }
    for (std::int64_t row = first; row <= last; ++row) {
        // Trims the estimated range, keeping rows that merely touch the band.
        if (Y(row + 1) < top || Y(row) > bottom) continue;
        for (std::int64_t col = 0; col < cols_; ++col) visit(static_cast<std::int32_t>(row * cols_ + col));
    }
}

double RectGraph::Clearance() const { return double(std::min(cellW_, cellH_)) / 2; }

} // namespace shape
