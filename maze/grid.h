#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "maze/carved_maze.h"
#include "maze/direction.h"
#include "maze/open_sides.h"

// One model for every kind of maze: a grid of cells, each with its sides in
// a fixed order, a side leading to one neighbour or out of the maze, and a
// maze over it telling which sides are open. The square grid, hexagons,
// triangles, circles and masked grids are kinds of grid. Code that reads or
// carves a maze is written once against these concepts, as templates, so
// that the square grid (which computes its neighbours inline) pays no
// virtual call a step; where speed does not matter, shape::MazeGraph is the
// same grid behind virtual calls and satisfies the concept too.
namespace maze {

// The neighbour a side has when it leads out of the maze.
inline constexpr std::int32_t kOutside = -1;

template <class G>
concept Grid = requires(const G& grid, std::int32_t cell, int side) {
    { grid.cellCount() } -> std::convertible_to<std::int64_t>;
    // The number of sides of `cell`, at most 8.
    { grid.SideCount(cell) } -> std::convertible_to<int>;
    // The cell beyond side `side` of `cell`, or kOutside.
    { grid.Neighbour(cell, side) } -> std::convertible_to<std::int32_t>;
    // For a side with a neighbour: the neighbour's side that leads back.
    { grid.BackSide(cell, side) } -> std::convertible_to<int>;
};

// A direction in the picture (y grows downwards), of any length.
struct Heading {
    double x = 0;
    double y = 0;
};

// A grid that also tells where its sides lie: the direction from a cell's
// centre to the middle of each of its sides. What reads the way a path
// bends (the solution's turns) needs no more of the geometry.
template <class G>
concept GridGeometry = Grid<G> && requires(const G& grid, std::int32_t cell, int side) {
    { grid.SideHeading(cell, side) } -> std::convertible_to<Heading>;
};

// Whether a path that came into a cell by side `entered` goes on straight
// when it leaves by side `left`: whether the side it leaves by lies the way
// it was going, entered's heading reversed. The tolerance only absorbs
// rounding. Headings come from picture coordinates, so a cell n times
// smaller than the picture carries an error of some n·1e-15 rad: under
// 2e-6 rad on the thinnest grid of 2^31 cells, where opposite sides of a
// square or a hexagon (any cell symmetric about its centre, however the
// picture stretches it) are otherwise exactly opposite. A triangle's sides
// are 60° or more off the way on; a circle's ring cell bends a path along
// its ring by half its angle, 1.6e-5 rad or more on the largest circle of
// 2^31 cells. 4e-6 rad lies between.
template <GridGeometry G>
bool GoesStraight(const G& grid, std::int32_t cell, int entered, int left) {
    constexpr double kStraightWithin = 4e-6;  // radians
    const Heading in = grid.SideHeading(cell, entered);
    const Heading out = grid.SideHeading(cell, left);
    const double cross = out.x * -in.y - out.y * -in.x;
    const double dot = out.x * -in.x + out.y * -in.y;
    return std::atan2(std::abs(cross), dot) <= kStraightWithin;
}

// A door as placed in a maze: side `side` of `cell` is open to the outside,
// or, with side kInside, the path begins or ends in the middle of `cell`
// (a circle's centre) and no side is opened.
struct PlacedDoor {
    static constexpr int kInside = -1;
    std::int32_t cell = 0;
    int side = kInside;
    friend bool operator==(const PlacedDoor&, const PlacedDoor&) = default;
};

// A grid whose outer sides have a fixed order, clockwise round it from its
// top-left corner: doors are named by their place in it (outer:INDEX).
template <class G>
concept OrderedOuterSides = Grid<G> && requires(const G& grid, std::int32_t cell, int side) {
    // The place of an outer side in the order; −1 for a side with a neighbour.
    { grid.OuterIndexOf(cell, side) } -> std::convertible_to<std::int64_t>;
};

// A maze over a grid: which sides of each cell are open. A side between two
// cells is open from both or from neither; an open outer side is a door.
template <class M>
concept OpenSides = requires(const M& maze, std::int32_t cell, int side) {
    { maze.IsOpen(cell, side) } -> std::convertible_to<bool>;
};

// The square grid as a kind of grid, its neighbours computed inline. Its
// sides are in the order of Direction (Up, Down, Left, Right; side =
// Direction − 1), which is the order of the compact table's bits, so a side
// leads back by side ^ 1.
class SquareGrid {
public:
    static constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;

    SquareGrid(std::int32_t cols, std::int32_t rows) : cols_(cols), rows_(rows) {}
    explicit SquareGrid(const CarvedMaze& maze) : SquareGrid(maze.cols(), maze.rows()) {}

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    std::int64_t cellCount() const { return std::int64_t{cols_} * rows_; }
    int SideCount(std::int32_t) const { return 4; }
    std::int32_t Neighbour(std::int32_t cell, int side) const {
        switch (side) {
        case kUp: return cell >= cols_ ? cell - cols_ : kOutside;
        case kDown: return cell < cellCount() - cols_ ? cell + cols_ : kOutside;
        case kLeft: return cell % cols_ != 0 ? cell - 1 : kOutside;
        default: return cell % cols_ != cols_ - 1 ? cell + 1 : kOutside;
        }
    }
    int BackSide(std::int32_t, int side) const { return side ^ 1; }
    // The neighbour beyond a side known to lead to one: a step, without
    // finding the cell's column.
    std::int32_t Across(std::int32_t cell, int side) const {
        return cell + (side < kLeft ? (side == kUp ? -cols_ : cols_) : (side == kLeft ? -1 : 1));
    }
    static constexpr Heading SideHeading(std::int32_t, int side) {
        constexpr Heading kHeadings[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        return kHeadings[side];
    }

    // The outer sides clockwise from the top-left corner: along the top, down
    // the right, back along the bottom and up the left.
    std::int64_t OuterSideCount() const { return 2 * (std::int64_t{cols_} + rows_); }
    std::int64_t OuterIndexOf(std::int32_t cell, int side) const {
        if (Neighbour(cell, side) != kOutside) return -1;
        const std::int32_t row = cell / cols_, col = cell % cols_;
        switch (side) {
        case kUp: return col;
        case kRight: return std::int64_t{cols_} + row;
        case kDown: return std::int64_t{cols_} + rows_ + (cols_ - 1 - col);
        default: return 2 * std::int64_t{cols_} + rows_ + (rows_ - 1 - row);
        }
    }
    PlacedDoor OuterSideAt(std::int64_t index) const {
        if (index < cols_) return {static_cast<std::int32_t>(index), kUp};
        index -= cols_;
        if (index < rows_) return {static_cast<std::int32_t>(index * cols_ + cols_ - 1), kRight};
        index -= rows_;
        if (index < cols_) return {static_cast<std::int32_t>((rows_ - 1) * std::int64_t{cols_} + cols_ - 1 - index), kDown};
        index -= cols_;
        return {static_cast<std::int32_t>((rows_ - 1 - index) * cols_), kLeft};
    }

    static constexpr Direction DirectionOf(int side) { return static_cast<Direction>(side + 1); }
    static constexpr int SideOf(Direction direction) { return static_cast<int>(direction) - 1; }

private:
    std::int32_t cols_;
    std::int32_t rows_;
};

// The compact table read as open sides of the square grid, in SquareGrid's
// side order. Nothing is copied: the maze must outlive this.
class SquareSides {
public:
    explicit SquareSides(const CarvedMaze& maze) : maze_(maze) {}
    bool IsOpen(std::int32_t cell, int side) const { return maze_.IsOpen(cell, SquareGrid::DirectionOf(side)); }
    // All four at once, a bit a side: the table tells them without finding
    // the cell's row and column for each.
    unsigned OpenMask(std::int32_t cell) const {
        // From the data formats' bits (up 1, right 2, down 4, left 8) to
        // the sides' order.
        static constexpr std::uint8_t kSidesOf[16] = {0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15};
        return kSidesOf[OpenSidesOf(maze_, cell)];
    }
    const CarvedMaze& maze() const { return maze_; }

private:
    const CarvedMaze& maze_;
};

// The neighbour beyond side `side` of `cell`, which must lead to one. Kinds
// of grid that can step without looking at the border say so with Across.
template <Grid G>
std::int32_t NeighbourAcross(const G& grid, std::int32_t cell, int side) {
    if constexpr (requires { { grid.Across(cell, side) } -> std::convertible_to<std::int32_t>; })
        return grid.Across(cell, side);
    else
        return grid.Neighbour(cell, side);
}

static_assert(GridGeometry<SquareGrid>);
static_assert(OrderedOuterSides<SquareGrid>);
static_assert(OpenSides<SquareSides>);

} // namespace maze
