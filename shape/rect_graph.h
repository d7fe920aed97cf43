#pragma once

#include "maze/maze_parameters.h"
#include "shape/maze_graph.h"

namespace shape {

// The square grid as a graph, on the same lattice as its picture: cells
// width / cols by height / rows whole pixels, 15 pixels in from the top and
// the left. Cells are numbered row by row; a cell's sides are Up, Right,
// Down, Left.
class RectGraph final : public MazeGraph {
public:
    enum SideIndex { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

    // `parameters` must pass CheckParameters.
    explicit RectGraph(const maze::MazeParameters& parameters);

    std::int32_t cellCount() const override { return cols_ * rows_; }
    int SideCount(std::int32_t) const override { return 4; }
    std::int32_t Neighbour(std::int32_t cell, int side) const override;
    int BackSide(std::int32_t, int side) const override { return (side + 2) % 4; }
    SideDrawing Side(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override;
    // Every cell reaches every other through neighbours: carving looks
    // for no parts.
    bool Connected() const { return true; }
    std::string_view name() const override { return "rect"; }

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    // Neighbour for a cell whose row and column the caller keeps, without
    // the division that finds them; always inlined, as the carvings call
    // it for every side of every cell they visit and the side is then
    // mostly known.
    [[gnu::always_inline]] std::int32_t NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col,
                                                    int side) const;

private:
    double X(std::int64_t i) const { return double(maze::kMargin + i * cellW_); }
    double Y(std::int64_t j) const { return double(maze::kMargin + j * cellH_); }

    std::int32_t cols_;
    std::int32_t rows_;
    std::int64_t cellW_;
    std::int64_t cellH_;
};

// Defined here so that code holding the graph's own class (the carvings)
// finds neighbours inline, without a call a side.
inline std::int32_t RectGraph::Neighbour(std::int32_t cell, int side) const {
    const std::int32_t row = cell / cols_;
    return NeighbourAt(cell, row, cell - row * cols_, side);
}

inline std::int32_t RectGraph::NeighbourAt(std::int32_t cell, std::int32_t row, std::int32_t col, int side) const {
    switch (side) {
    case kUp: return row > 0 ? cell - cols_ : kOutside;
    case kRight: return col < cols_ - 1 ? cell + 1 : kOutside;
    case kDown: return row < rows_ - 1 ? cell + cols_ : kOutside;
    default: return col > 0 ? cell - 1 : kOutside;
    }
}

} // namespace shape
