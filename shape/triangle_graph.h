#pragma once

#include "maze/maze_parameters.h"
#include "shape/geometry.h"
#include "shape/maze_graph.h"

namespace shape {

// Equilateral triangles in rows, pointing up and down in turn: cell (r, c)
// points up when r + c is even, so the first cell of the first row points
// up. Each row holds cols cells, each overlapping its neighbours by half a
// side; there are rows rows, the whole made as large as fits the picture
// inside its margins, centred. Cells are numbered row by row. Every cell
// has the same three sides whichever way it points: its left slope, its
// right slope, and its flat side (the bottom of one pointing up, the top of
// one pointing down). Each side is drawn in clockwise order round its cell.
class TriangleGraph final : public MazeGraph {
public:
    enum SideIndex { kLeft = 0, kRight = 1, kFlat = 2 };

    // `parameters` must pass CheckParameters.
    explicit TriangleGraph(const maze::MazeParameters& parameters);

    std::int32_t cellCount() const override { return cols_ * rows_; }
    int SideCount(std::int32_t) const override { return 3; }
    std::int32_t Neighbour(std::int32_t cell, int side) const override;
    int BackSide(std::int32_t, int side) const override { return side == kFlat ? kFlat : 1 - side; }
    SideDrawing Side(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override;
    // Whether every cell reaches every other through neighbours (carving
    // then looks for no parts): a row reaches the next through a cell
    // pointing up, which a row of two cells or more always has; one cell
    // wide, the rows pair off.
    bool Connected() const { return cols_ >= 2 || rows_ <= 2; }
    std::string_view name() const override { return "triangle"; }

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    // Neighbour for a cell whose row and column the caller keeps, without
    // the division that finds them; always inlined, as the carvings call
    // it for every side of every cell they visit and the side is then
    // mostly known.
    [[gnu::always_inline]] std::int32_t NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col,
                                                    int side) const;
    bool PointsUp(std::int32_t cell) const;
    // The length of every side in pixels.
    double sideLength() const { return 2 * halfSide_; }

private:
    // Corners lie on a lattice of half a side across and a row's height
    // down, so a corner two cells share is computed alike from either.
    double X(std::int64_t i) const { return origin_.x + double(i) * halfSide_; }
    double Y(std::int64_t row) const { return origin_.y + double(row) * rowHeight_; }

    std::int32_t cols_;
    std::int32_t rows_;
    double halfSide_ = 0;
    double rowHeight_ = 0;
    Point origin_;
};

// Defined here so that code holding the graph's own class (the carvings)
// finds neighbours inline, without a call a side.
inline bool TriangleGraph::PointsUp(std::int32_t cell) const {
    const std::int32_t row = cell / cols_;
    const std::int32_t col = cell - row * cols_;
    return ((row + col) & 1) == 0;
}

inline std::int32_t TriangleGraph::Neighbour(std::int32_t cell, int side) const {
    const std::int32_t row = cell / cols_;
    return NeighbourAt(cell, row, cell - row * cols_, side);
}

inline std::int32_t TriangleGraph::NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col, int side) const {
    switch (side) {
    case kLeft: return col > 0 ? cell - 1 : kOutside;
    case kRight: return col + 1 < cols_ ? cell + 1 : kOutside;
    default:
        // The flat side of a cell pointing up is its bottom, shared with the
        // cell below, which points down; and the other way round.
        if (((row + col) & 1) == 0) return row + 1 < rows_ ? cell + cols_ : kOutside;
        return row > 0 ? cell - cols_ : kOutside;
    }
}

} // namespace shape
