#pragma once

#include <cstdint>

#include "maze/carved_maze.h"

namespace maze {

// Which lines of the square grid's picture the carving left standing,
// from the codes of the cell rows above and below a lattice row (null
// beyond the grid) or of the cell row a wall crosses. The picture's pixels,
// the areas of its colours and the runs of wall a vector picture draws all
// follow these, so they cannot disagree about which inner walls stand.

// LatticePointCleared for a point with cells on all four sides, without
// a branch, as the areas of a picture's colours read every point.
inline bool InnerPointCleared(const std::uint8_t* above, const std::uint8_t* below, std::int64_t c) {
    return ((above[c] & CarvedMaze::kEnteredUp) | (below[c - 1] & CarvedMaze::kEnteredDown) |
            (above[c - 1] & CarvedMaze::kEnteredLeft) | (below[c] & CarvedMaze::kEnteredRight)) != 0;
}

// Lattice point (c, j) is cleared by the stroke that starts there (an Up
// stroke along the wall to its right, a Right stroke down the wall below)
// or ends there (a Down stroke from its left, a Left stroke from above);
// the strokes that merely pass their other end keep it.
inline bool LatticePointCleared(const std::uint8_t* above, const std::uint8_t* below, std::int64_t c,
                                std::int64_t cols) {
    if (above && below && c > 0 && c < cols) return InnerPointCleared(above, below, c);
    const bool hasAbove = above != nullptr, hasBelow = below != nullptr;
    const bool hasLeft = c > 0, hasRight = c < cols;
    const bool upStroke = hasAbove && hasBelow && hasRight && (above[c] & CarvedMaze::kEnteredUp) != 0;
    const bool downStroke = hasAbove && hasBelow && hasLeft && (below[c - 1] & CarvedMaze::kEnteredDown) != 0;
    const bool leftStroke = hasAbove && hasLeft && hasRight && (above[c - 1] & CarvedMaze::kEnteredLeft) != 0;
    const bool rightStroke = hasBelow && hasLeft && hasRight && (below[c] & CarvedMaze::kEnteredRight) != 0;
    return upStroke || downStroke || leftStroke || rightStroke;
}

// The wall between cell c of the row above and cell c of the row below,
// both of which must exist.
inline bool WallBelowOpen(const std::uint8_t* above, const std::uint8_t* below, std::int64_t c) {
    return ((below[c] & CarvedMaze::kEnteredDown) | (above[c] & CarvedMaze::kEnteredUp)) != 0;
}

// Vertical line i of a cell row, 0 < i < cols, without a branch.
inline bool InnerLineOpen(const std::uint8_t* cells, std::int64_t i) {
    return ((cells[i] & CarvedMaze::kEnteredRight) | (cells[i - 1] & CarvedMaze::kEnteredLeft)) != 0;
}

// Vertical line i of a cell row: the outer ones always stand.
inline bool LineOpen(const std::uint8_t* cells, std::int64_t i, std::int64_t cols) {
    return i > 0 && i < cols && InnerLineOpen(cells, i);
}

} // namespace maze
