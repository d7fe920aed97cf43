#include "shape/hex_graph.h"

#include <cmath>

#include "shape/fit_and_rows.h"

namespace shape {

namespace {

// Corner k of a hexagon as lattice steps from its centre, clockwise from
// the top point.
constexpr int kCornerI[6] = {0, 1, 1, 0, -1, -1};
constexpr int kCornerJ[6] = {-2, -1, 1, 2, 1, -1};

} // namespace

HexGraph::HexGraph(const maze::MazeParameters& p) : cols_(p.m_nCols), rows_(p.m_nRows) {
    // In half widths a row is 2·cols across, and the shifted rows stick out
    // one more; in half sides each row adds 3 down, the last one 4.
    const double halfWidths = 2.0 * cols_ + (rows_ > 1 ? 1 : 0);
    const double halfSides = 3.0 * rows_ + 1;
    const double halfWidthPerHalfSide = std::sqrt(3.0);
    const Fit fit = FitInto(p, halfWidths * halfWidthPerHalfSide, halfSides);
    halfSide_ = fit.unit;
    halfWidth_ = fit.unit * halfWidthPerHalfSide;
    origin_ = fit.origin;
}

HexGraph::LatticePoint HexGraph::CentreOf(std::int32_t cell) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    return {2 * std::int64_t(col) + 1 + (row & 1), 3 * std::int64_t(row) + 2};
}

SideDrawing HexGraph::Side(std::int32_t cell, int side) const {
    const LatticePoint centre = CentreOf(cell);
    const int next = (side + 1) % 6;
    SideDrawing drawing;
    drawing.from = {X(centre.i + kCornerI[side]), Y(centre.j + kCornerJ[side])};
    drawing.to = {X(centre.i + kCornerI[next]), Y(centre.j + kCornerJ[next])};
    return drawing;
}

Point HexGraph::Centre(std::int32_t cell) const {
    const LatticePoint centre = CentreOf(cell);
    return {X(centre.i), Y(centre.j)};
}

void HexGraph::ForEachCellAcross(double top, double bottom,
                                 const std::function<void(std::int32_t cell)>& visit) const {
    // Row r reaches from its top point Y(3r) to its bottom point Y(3r + 4).
    const RowSpan span = RowsAcross(top, bottom, origin_.y, 3 * halfSide_, 4 * halfSide_, rows_);
    for (std::int64_t row = span.first; row <= span.last; ++row) {
        if (Y(3 * row + 4) < top || Y(3 * row) > bottom) continue;
        const std::int32_t first = static_cast<std::int32_t>(row * cols_);
        for (std::int32_t cell = first; cell < first + cols_; ++cell) visit(cell);
    }
}

// The distance from the centre to a flat side.
double HexGraph::Clearance() const { return halfWidth_; }

} // namespace shape
