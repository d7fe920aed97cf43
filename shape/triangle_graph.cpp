#include "shape/triangle_graph.h"

#include <cmath>

#include "shape/fit_and_rows.h"

namespace shape {

TriangleGraph::TriangleGraph(const maze::MazeParameters& p) : cols_(p.m_nCols), rows_(p.m_nRows) {
    // In half sides a row is cols + 1 across; a row is √3 half sides high.
    const double rowHeightPerHalfSide = std::sqrt(3.0);
    const Fit fit = FitInto(p, cols_ + 1.0, rows_ * rowHeightPerHalfSide);
    halfSide_ = fit.unit;
    rowHeight_ = fit.unit * rowHeightPerHalfSide;
    origin_ = fit.origin;
}

SideDrawing TriangleGraph::Side(std::int32_t cell, int side) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    // The cell spans X(col) .. X(col + 2) with its point at X(col + 1).
    const bool up = PointsUp(cell);
    const double pointY = up ? Y(row) : Y(std::int64_t(row) + 1);
    const double flatY = up ? Y(std::int64_t(row) + 1) : Y(row);
    const Point point{X(std::int64_t(col) + 1), pointY};
    const Point flatLeft{X(col), flatY};
    const Point flatRight{X(std::int64_t(col) + 2), flatY};
    SideDrawing drawing;
    switch (side) {
    case kLeft:
        drawing.from = up ? flatLeft : point;
        drawing.to = up ? point : flatLeft;
        break;
    case kRight:
        drawing.from = up ? point : flatRight;
        drawing.to = up ? flatRight : point;
        break;
    default:
        drawing.from = up ? flatRight : flatLeft;
        drawing.to = up ? flatLeft : flatRight;
        break;
    }
    return drawing;
}

Point TriangleGraph::Centre(std::int32_t cell) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    // The centre lies a third of the height from the flat side.
    const double thirds = PointsUp(cell) ? 2 : 1;
    return {X(std::int64_t(col) + 1), Y(row) + thirds * rowHeight_ / 3};
}

void TriangleGraph::ForEachCellAcross(double top, double bottom,
                                      const std::function<void(std::int32_t cell)>& visit) const {
    const RowSpan span = RowsAcross(top, bottom, origin_.y, rowHeight_, rowHeight_, rows_);
    for (std::int64_t row = span.first; row <= span.last; ++row) {
        if (Y(row + 1) < top || Y(row) > bottom) continue;
        const std::int32_t first = static_cast<std::int32_t>(row * cols_);
        for (std::int32_t cell = first; cell < first + cols_; ++cell) visit(cell);
    }
}

// The inner circle's radius: a third of the height.
double TriangleGraph::Clearance() const { return rowHeight_ / 3; }

} // namespace shape
