#pragma once

#include "maze/maze_parameters.h"
#include "shape/geometry.h"
#include "shape/maze_graph.h"

namespace shape {

// Regular hexagons standing on a point, cols to a row, rows rows, each odd
// row (1, 3, …) shifted half a cell to the right; the whole made as large as
// fits the picture inside its margins, centred. Cells are numbered row by
// row. A cell's sides go clockwise from the top right: up right, right,
// down right, down left, left, up left; side k runs from corner k to corner
// k + 1, corner 0 being the top point.
class HexGraph final : public MazeGraph {
public:
    enum SideIndex { kUpRight = 0, kRight = 1, kDownRight = 2, kDownLeft = 3, kLeft = 4, kUpLeft = 5 };

    // `parameters` must pass CheckParameters.
    explicit HexGraph(const maze::MazeParameters& parameters);

    std::int32_t cellCount() const override { return cols_ * rows_; }
    int SideCount(std::int32_t) const override { return 6; }
    std::int32_t Neighbour(std::int32_t cell, int side) const override;
    int BackSide(std::int32_t, int side) const override { return (side + 3) % 6; }
    SideDrawing Side(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override;
    // Every cell reaches every other through neighbours (carving looks for
    // no parts): a row reaches the next through its first cell's diagonal,
    // however few columns there are.
    bool Connected() const { return true; }
    std::string_view name() const override { return "hex"; }

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    // Neighbour for a cell whose row and column the caller keeps, without
    // the division that finds them; always inlined, as the carvings call
    // it for every side of every cell they visit and the side is then
    // mostly known.
    [[gnu::always_inline]] std::int32_t NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col,
                                                    int side) const;
    // The length of every side in pixels.
    double sideLength() const { return 2 * halfSide_; }

private:
    // Corners and centres lie on a lattice of half a cell's width across
    // and half a side down, so a corner two cells share is computed alike
    // from either.
    double X(std::int64_t i) const { return origin_.x + double(i) * halfWidth_; }
    double Y(std::int64_t j) const { return origin_.y + double(j) * halfSide_; }
    struct LatticePoint {
        std::int64_t i;
        std::int64_t j;
    };
    LatticePoint CentreOf(std::int32_t cell) const;

    std::int32_t cols_;
    std::int32_t rows_;
    double halfWidth_ = 0;  // half a cell's width, point to point across its flat sides
    double halfSide_ = 0;   // half a side's length
    Point origin_;
};

// Defined here so that code holding the graph's own class (the carvings)
// finds neighbours inline, without a call a side.
inline std::int32_t HexGraph::Neighbour(std::int32_t cell, int side) const {
    const std::int32_t row = cell / cols_;
    return NeighbourAt(cell, row, cell - row * cols_, side);
}

inline std::int32_t HexGraph::NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col, int side) const {
    // Seen from an odd row, the cells above and below sit half a cell to
    // the right, so the column up right is one further.
    const std::int32_t upRightCol = col + (row & 1);
    const bool hasRightDiagonal = upRightCol < cols_;
    const bool hasLeftDiagonal = upRightCol > 0;
    switch (side) {
    case kUpRight: return row > 0 && hasRightDiagonal ? cell - cols_ + (row & 1) : kOutside;
    case kRight: return col + 1 < cols_ ? cell + 1 : kOutside;
    case kDownRight: return row + 1 < rows_ && hasRightDiagonal ? cell + cols_ + (row & 1) : kOutside;
    case kDownLeft: return row + 1 < rows_ && hasLeftDiagonal ? cell + cols_ + (row & 1) - 1 : kOutside;
    case kLeft: return col > 0 ? cell - 1 : kOutside;
    default: return row > 0 && hasLeftDiagonal ? cell - cols_ + (row & 1) - 1 : kOutside;
    }
}

} // namespace shape
