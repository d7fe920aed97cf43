#pragma once

#include <cstdint>
#include <optional>

#include "maze/direction.h"
#include "platform/os/big_block.h"

namespace maze {

// A carved maze as a value: one byte a cell saying from which side the
// carving entered it. That alone says which walls are open, which of the two
// cells beside an open wall opened it (and so how its erase stroke was
// drawn), and the way back to the start from any cell.
class CarvedMaze {
public:
    // Codes of the table: 0 for a cell not entered yet, 1 to 4 for the
    // Direction of the opening that entered it (the neighbour on the
    // opposite side opened the wall), 5 for the start cell.
    static constexpr std::uint8_t kNotEntered = 0;
    static constexpr std::uint8_t kEnteredUp = static_cast<std::uint8_t>(Direction::Up);
    static constexpr std::uint8_t kEnteredDown = static_cast<std::uint8_t>(Direction::Down);
    static constexpr std::uint8_t kEnteredLeft = static_cast<std::uint8_t>(Direction::Left);
    static constexpr std::uint8_t kEnteredRight = static_cast<std::uint8_t>(Direction::Right);
    static constexpr std::uint8_t kStart = 5;

    // A maze of cols × rows cells with no cell entered yet; nothing when the
    // grid is not at least 1 × 1, has more cells than a signed 32-bit count,
    // or its table cannot be had.
    static std::optional<CarvedMaze> Allocate(std::int32_t cols, std::int32_t rows);

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    std::int64_t cellCount() const { return std::int64_t{cols_} * rows_; }
    std::int32_t CellAt(std::int32_t row, std::int32_t col) const { return row * cols_ + col; }

    std::uint8_t EnteredBy(std::int32_t cell) const { return codes_[cell]; }
    std::uint8_t* codes() { return codes_; }
    const std::uint8_t* codes() const { return codes_; }

    // Whether the wall on side `side` of `cell` is open. The outer wall never is.
    bool IsOpen(std::int32_t cell, Direction side) const;
    // The opening that opened that wall, as the carving reported it; only
    // for an open wall.
    WallOpening OpeningOf(std::int32_t cell, Direction side) const;
    // The neighbour on side `side`, or −1 beyond the grid.
    std::int32_t Neighbour(std::int32_t cell, Direction side) const;

private:
    CarvedMaze(platform::BigBlock table, std::int32_t cols, std::int32_t rows);

    platform::BigBlock table_;
    std::uint8_t* codes_ = nullptr;
    std::int32_t cols_ = 0;
    std::int32_t rows_ = 0;
};

constexpr Direction Opposite(Direction direction) {
    switch (direction) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    }
    return direction;
}

} // namespace maze
