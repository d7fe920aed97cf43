#pragma once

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
    // The current cell's row and column follow each step, which spares a
    // division per visit.
    std::int32_t cell = 0, row = 0, col = 0, top = 0;
    stack[0] = 0;
    for (;;) {
        visited[cell] = 1;
        const int first = random.Next() % 4;
        bool moved = false;
        for (int k = 0; k < 4 && !moved; ++k) {
            const auto direction = static_cast<Direction>((first + k) % 4 + 1);
            std::int32_t next = 0;
            switch (direction) {
            case Direction::Up:
                if (row == 0) continue;
                next = cell - cols;
                break;
            case Direction::Down:
                if (row == rows - 1) continue;
                next = cell + cols;
                break;
            case Direction::Left:
                if (col == 0) continue;
                next = cell - 1;
                break;
            case Direction::Right:
                if (col == cols - 1) continue;
                next = cell + 1;
                break;
            }
            if (visited[next]) continue;
            sink(WallOpening{cell, direction});
            stack[++top] = next;
            if (direction == Direction::Up) --row;
            else if (direction == Direction::Down) ++row;
            else if (direction == Direction::Left) --col;
            else ++col;
            cell = next;
            moved = true;
        }
        if (moved) continue;
        // Dead end: step back to the cell below on the path.
        if (--top < 0) return CarveResult::Done;
        const std::int32_t back = stack[top];
        const std::int32_t step = cell - back;
        if (step == cols) --row;  // checked first: with one column, ±1 is vertical
        else if (step == -cols) ++row;
        else if (step == 1) --col;
        else ++col;
        cell = back;
    }
}

} // namespace maze
