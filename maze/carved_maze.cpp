/*
 * Builds the table of a maze and reads its walls back. Allocate refuses a bad grid before taking
 * memory. IsOpen and OpeningOf both find the cell across a wall with Neighbour and then look at
 * entry bits.
 */
#include "maze/carved_maze.h"

#include <limits>

namespace maze {

// table_ is declared before codes_, so it already holds the block when codes_ takes its address.
CarvedMaze::CarvedMaze(platform::BigBlock table, std::int32_t cols, std::int32_t rows)
    : table_(std::move(table)), codes_(reinterpret_cast<std::uint8_t*>(table_.data())), cols_(cols), rows_(rows) {}

std::optional<CarvedMaze> CarvedMaze::Allocate(std::int32_t cols, std::int32_t rows) {
    if (cols < 1 || rows < 1) return std::nullopt;
    const std::int64_t cells = std::int64_t{cols} * rows;
    if (cells > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    platform::BigBlock table = platform::BigBlock::Allocate(static_cast<std::size_t>(cells));
    if (!table) return std::nullopt;
    return CarvedMaze(std::move(table), cols, rows);
}

std::int32_t CarvedMaze::Neighbour(std::int32_t cell, Direction side) const {
    const std::int32_t row = cell / cols_, col = cell % cols_;
    switch (side) {
    case Direction::Up: return row > 0 ? cell - cols_ : -1;
    case Direction::Down: return row < rows_ - 1 ? cell + cols_ : -1;
    case Direction::Left: return col > 0 ? cell - 1 : -1;
    case Direction::Right: return col < cols_ - 1 ? cell + 1 : -1;
    }
    return -1;
}

bool CarvedMaze::IsOpen(std::int32_t cell, Direction side) const {
    const std::int32_t neighbour = Neighbour(cell, side);
    if (neighbour < 0) return false;
    // An opening marks only the cell it enters, so both are asked: going Right from cell 0 sets
    // kEnteredRight in cell 1 alone.
    return (codes_[cell] & EnteredBit(Opposite(side))) != 0 || (codes_[neighbour] & EnteredBit(side)) != 0;
}

WallOpening CarvedMaze::OpeningOf(std::int32_t cell, Direction side) const {
    const std::int32_t neighbour = Neighbour(cell, side);
    if ((codes_[neighbour] & EnteredBit(side)) != 0) return {cell, side};
    return {neighbour, Opposite(side)};
}

} // namespace maze
