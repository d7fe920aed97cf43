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
    std::string_view name() const override { return "hex"; }

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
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

} // namespace shape
