/*
 * Answers questions about passages straight from the carved table, converting between three
 * numberings: side indexes, maze directions and open-side bits. Pixel positions come from the
 * lattice built once in the constructor, and CellAt goes the opposite way, from a pixel back to a
 * cell.
 */
#include "shape/square_passages.h"

#include <cmath>

#include "maze/open_sides.h"

namespace shape {
namespace {

// This table and kOpenBits run in step, both indexed by SideIndex; reordering one alone would test
// one wall and step through another.
constexpr maze::Direction kDirections[4] = {maze::Direction::Up, maze::Direction::Right, maze::Direction::Down,
                                            maze::Direction::Left};
constexpr std::uint8_t kOpenBits[4] = {maze::kOpenUp, maze::kOpenRight, maze::kOpenDown, maze::kOpenLeft};

// The whole cell index `coordinate` falls in along one axis of `count`
// cells `size` pixels long starting at the margin; −1 outside.
std::int64_t CellIndex(double coordinate, std::int64_t size, std::int64_t count) {
    if (size <= 0) return -1;
    // Floor, not truncation: half a cell before the margin gives −0.5, which must become −1 and
    // not cell 0. With size 10, a point 25 past the margin gives 2. The range is tested while
    // still a double, as converting a value too large for the integer is undefined.
    const double index = std::floor((coordinate - maze::kMargin) / static_cast<double>(size));
    return index < 0 || index >= static_cast<double>(count) ? -1 : static_cast<std::int64_t>(index);
}

} // namespace

SquarePassages::SquarePassages(const maze::CarvedMaze& maze, const maze::MazeParameters& parameters)
    : maze_(maze), lattice_(maze::LatticeOf(parameters)) {}

std::int32_t SquarePassages::Through(std::int32_t cell, int side) const {
    if ((maze::OpenSidesOf(maze_, cell) & kOpenBits[side]) == 0) return kNone;
    return maze_.Neighbour(cell, kDirections[side]);
}

Point SquarePassages::Centre(std::int32_t cell) const {
    const std::int64_t row = cell / maze_.cols(), col = cell % maze_.cols();
    return {double(lattice_.X(col) + lattice_.X(col + 1)) / 2, double(lattice_.Y(row) + lattice_.Y(row + 1)) / 2};
}

Point SquarePassages::SideMiddle(std::int32_t cell, int side) const {
    const std::int64_t row = cell / maze_.cols(), col = cell % maze_.cols();
    const Point centre = Centre(cell);
    switch (side) {
    case kUp: return {centre.x, double(lattice_.Y(row))};
    case kRight: return {double(lattice_.X(col + 1)), centre.y};
    case kDown: return {centre.x, double(lattice_.Y(row + 1))};
    default: return {double(lattice_.X(col)), centre.y};
    }
}

// The nearby cell is ignored, since division finds the column and row directly.
std::int32_t SquarePassages::CellAt(Point point, std::int32_t) const {
    const std::int64_t col = CellIndex(point.x, lattice_.cellW, maze_.cols());
    const std::int64_t row = CellIndex(point.y, lattice_.cellH, maze_.rows());
    if (col < 0 || row < 0) return kNone;
    return maze_.CellAt(static_cast<std::int32_t>(row), static_cast<std::int32_t>(col));
}

int SquarePassages::SideOf(maze::Direction direction) {
    for (int side = 0; side < 4; ++side)
        if (kDirections[side] == direction) return side;
    return kUp;
}

PlacedDoor SquarePassages::Place(const maze::Door& door) const {
    return {maze::DoorCell(door, maze_.cols(), maze_.rows()), SideOf(maze::OutwardSide(door.side))};
}

} // namespace shape
