#pragma once

#include <cstdint>
#include <optional>

#include "maze/direction.h"
#include "platform/os/big_block.h"

namespace maze {

// A carved maze as a value: one byte a cell saying through which of its
// sides openings entered it. That alone says which walls are open and which
// of the two cells beside an open wall opened it (and so how its erase
// stroke was drawn). A maze carved by a search that enters each cell once
// has one such bit a cell but at its start, which makes the table also the
// way back to the start from any cell.
class CarvedMaze {
public:
    // Bits of the table. kEnteredX is set when the neighbour on the side
    // opposite X opened the wall between them by going X: kEnteredDown in a
    // cell means the cell above opened its Down wall into it. kStart marks
    // where a search began; the scratch bits are the carving's own while it
    // runs and are clear in a finished maze.
    static constexpr std::uint8_t kNotEntered = 0;
    static constexpr std::uint8_t kEnteredUp = 1;
    static constexpr std::uint8_t kEnteredDown = 2;
    static constexpr std::uint8_t kEnteredLeft = 4;
    static constexpr std::uint8_t kEnteredRight = 8;
    static constexpr std::uint8_t kEnteredMask = 0x0F;
    static constexpr std::uint8_t kStart = 0x10;
    static constexpr std::uint8_t kScratchMask = 0xE0;

    // The kEntered bit of an opening going `direction`.
    static constexpr std::uint8_t EnteredBit(Direction direction) {
        return static_cast<std::uint8_t>(1u << (static_cast<unsigned>(direction) - 1));
    }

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
    // Records `opening`, whose wall must be closed and inside the grid. The
    // neighbour is then a step through the table, without the division
    // that tells Neighbour() where the grid ends.
    void Open(const WallOpening& opening) {
        codes_[opening.cell + StepOf(opening.direction)] |= EnteredBit(opening.direction);
    }

private:
    CarvedMaze(platform::BigBlock table, std::int32_t cols, std::int32_t rows);

    std::int32_t StepOf(Direction direction) const {
        return direction == Direction::Up     ? -cols_
               : direction == Direction::Down ? cols_
               : direction == Direction::Left ? -1
                                              : 1;
    }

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
