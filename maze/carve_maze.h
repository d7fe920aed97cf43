#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "maze/direction.h"
#include "maze/maze_random.h"
#include "platform/os/big_block.h"

namespace maze {

enum class CarveResult {
    Done,
    BadGrid,      // fewer than one column or row, or more cells than a signed 32-bit count
    OutOfMemory,  // the visited table or the path stack could not be had
};

// Carves a perfect maze over cols × rows cells by a randomised depth-first
// search from cell 0, seeded with `seed`, and calls sink(WallOpening) for
// each opened wall in carving order, before the next draw. A grid of N cells
// gives N − 1 openings and 2N − 1 draws. Nothing is reported unless the
// result is Done.
template <class Sink>
CarveResult CarveMaze(std::int32_t cols, std::int32_t rows, std::uint32_t seed, Sink&& sink) {
    if (cols < 1 || rows < 1) return CarveResult::BadGrid;
    const std::int64_t cellCount = std::int64_t{cols} * rows;
    if (cellCount > std::numeric_limits<std::int32_t>::max()) return CarveResult::BadGrid;

    const auto tableBytes = static_cast<std::size_t>(cellCount) * sizeof(std::int32_t);
    platform::BigBlock visitedTable = platform::BigBlock::Allocate(tableBytes);
    platform::BigBlock pathStack = platform::BigBlock::Allocate(tableBytes);
    if (!visitedTable || !pathStack) return CarveResult::OutOfMemory;
    auto* visited = reinterpret_cast<std::int32_t*>(visitedTable.data());
    auto* stack = reinterpret_cast<std::int32_t*>(pathStack.data());

    MazeRandom random;
    random.Seed(seed);
    // Steps by direction index (code − 1): Up, Down, Left, Right.
    const std::int32_t cellStep[4] = {-cols, cols, -1, 1};
    constexpr std::int32_t rowStep[4] = {-1, 1, 0, 0};
    constexpr std::int32_t colStep[4] = {0, 0, -1, 1};
    // The current cell's row and column follow each step, which spares a
    // division per visit. The search is written without data-dependent
    // branches where it can be: on a random maze they mispredict half the time.
    std::int32_t cell = 0, row = 0, col = 0, top = 0;
    stack[0] = 0;
    for (;;) {
        visited[cell] = 1;
        const unsigned first = static_cast<unsigned>(random.Next()) % 4;
        // A missing neighbour reads the current cell, which is visited.
        const unsigned open = unsigned{visited[row > 0 ? cell - cols : cell] == 0} |
                              unsigned{visited[row < rows - 1 ? cell + cols : cell] == 0} << 1 |
                              unsigned{visited[col > 0 ? cell - 1 : cell] == 0} << 2 |
                              unsigned{visited[col < cols - 1 ? cell + 1 : cell] == 0} << 3;
        // Try the directions cyclically from the drawn one: rotate the mask so
        // the drawn direction is bit 0 and take the lowest open bit.
        const unsigned rotated = ((open >> first) | (open << (4 - first))) & 0xF;
        if (rotated != 0) {
            const unsigned index = (first + static_cast<unsigned>(std::countr_zero(rotated))) % 4;
            sink(WallOpening{cell, static_cast<Direction>(index + 1)});
            cell += cellStep[index];
            row += rowStep[index];
            col += colStep[index];
            stack[++top] = cell;
            continue;
        }
        // Dead end: step back to the cell below on the path. With one column
        // a step of ±1 is vertical, so vertical steps are recognised first.
        if (--top < 0) return CarveResult::Done;
        const std::int32_t back = stack[top];
        const std::int32_t step = cell - back;
        const bool backIsAbove = step == cols, backIsBelow = step == -cols;
        row += std::int32_t{backIsBelow} - std::int32_t{backIsAbove};
        col += (backIsAbove || backIsBelow) ? 0 : (step == 1 ? -1 : 1);
        cell = back;
    }
}

} // namespace maze
