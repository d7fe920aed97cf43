#pragma once

#include <cstdint>

#include "maze/carved_maze.h"

namespace maze {

// How many bits of `sides` are set: the open sides of a cell. std::popcount
// is a library call without the processor's own instruction, which the
// baseline x86-64 does not have, and the figures count every cell.
constexpr int OpenCount(std::uint32_t sides) {
    sides = sides - ((sides >> 1) & 0x55555555u);
    sides = (sides & 0x33333333u) + ((sides >> 2) & 0x33333333u);
    sides = (sides + (sides >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((sides * 0x01010101u) >> 24);
}
static_assert(OpenCount(0) == 0 && OpenCount(0b1011) == 3 && OpenCount(0xFFFFFFFFu) == 32);

// Bits of a cell's open sides, as the maze-as-data formats write them.
inline constexpr std::uint8_t kOpenUp = 1;
inline constexpr std::uint8_t kOpenRight = 2;
inline constexpr std::uint8_t kOpenDown = 4;
inline constexpr std::uint8_t kOpenLeft = 8;

// The open inner walls of the cell at `col` of `row`, a row of codes
// `cols` long, from its codes and those of the rows above and below (null
// beyond the grid): a wall is open when either cell beside it records the
// opening. Readers that visit every cell use this rather than IsOpen, which
// finds the row and column again for each side.
inline std::uint8_t OpenSidesAt(const std::uint8_t* above, const std::uint8_t* row, const std::uint8_t* below,
                                std::int32_t col, std::int32_t cols) {
    const std::uint8_t code = row[col];
    std::uint8_t open = 0;
    if ((code & CarvedMaze::kEnteredDown) || (above && (above[col] & CarvedMaze::kEnteredUp))) open |= kOpenUp;
    if ((code & CarvedMaze::kEnteredUp) || (below && (below[col] & CarvedMaze::kEnteredDown))) open |= kOpenDown;
    if ((code & CarvedMaze::kEnteredRight) || (col > 0 && (row[col - 1] & CarvedMaze::kEnteredLeft))) open |= kOpenLeft;
    if ((code & CarvedMaze::kEnteredLeft) || (col + 1 < cols && (row[col + 1] & CarvedMaze::kEnteredRight)))
        open |= kOpenRight;
    return open;
}

// The same for a cell of a whole table.
inline std::uint8_t OpenSidesOf(const CarvedMaze& maze, std::int32_t cell) {
    const std::int32_t cols = maze.cols(), rowIndex = cell / cols;
    const std::uint8_t* row = maze.codes() + (cell - cell % cols);
    return OpenSidesAt(rowIndex > 0 ? row - cols : nullptr, row, rowIndex + 1 < maze.rows() ? row + cols : nullptr,
                       cell % cols, cols);
}

inline int OpenSideCountOf(const CarvedMaze& maze, std::int32_t cell) { return OpenCount(OpenSidesOf(maze, cell)); }

} // namespace maze
