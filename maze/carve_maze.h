#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>

#include "maze/carved_maze.h"
#include "maze/direction.h"
#include "maze/maze_random.h"

namespace maze {

enum class CarveResult {
    Done,
    BadGrid,      // fewer than one column or row, or more cells than a signed 32-bit count
    OutOfMemory,  // the carving table could not be had
    Cancelled,    // the progress callback asked to stop
};

// Told how many cells have been entered so far out of all; returns false to
// stop the carving. Called about once per million cells, on the carving thread.
using CarveProgress = std::function<bool(std::int64_t entered, std::int64_t total)>;

// Carves a perfect maze over the cells of `maze` (none entered yet) by a
// randomised depth-first search from cell 0, seeded with `seed`, recording in
// the table from which side each cell was entered. sink(WallOpening) sees
// each opened wall in carving order, before the next draw. A grid of N cells
// gives N − 1 openings and 2N − 1 draws. The path back to the start is the
// table itself: a dead end steps back across the side its cell was entered
// from, so no stack is needed.
template <class Sink, class Progress>
CarveResult CarveInto(CarvedMaze& maze, std::uint32_t seed, Sink&& sink, Progress&& progress) {
    const std::int32_t cols = maze.cols(), rows = maze.rows();
    const std::int64_t total = maze.cellCount();
    std::uint8_t* entered = maze.codes();

    MazeRandom random;
    random.Seed(seed);
    // Steps by direction index (code − 1): Up, Down, Left, Right.
    const std::int32_t cellStep[4] = {-cols, cols, -1, 1};
    constexpr std::int32_t rowStep[4] = {-1, 1, 0, 0};
    constexpr std::int32_t colStep[4] = {0, 0, -1, 1};
    constexpr std::int32_t kProgressStride = 1 << 20;
    std::int32_t untilProgress = kProgressStride;
    std::int64_t enteredCount = 1;
    // The current cell's row and column follow each step, which spares a
    // division per visit. The search is written without data-dependent
    // branches where it can be: on a random maze they mispredict half the time.
    std::int32_t cell = 0, row = 0, col = 0;
    entered[0] = CarvedMaze::kStart;
    for (;;) {
        const unsigned first = static_cast<unsigned>(random.Next()) % 4;
        // A missing neighbour reads the current cell, which is entered.
        const unsigned open = unsigned{entered[row > 0 ? cell - cols : cell] == 0} |
                              unsigned{entered[row < rows - 1 ? cell + cols : cell] == 0} << 1 |
                              unsigned{entered[col > 0 ? cell - 1 : cell] == 0} << 2 |
                              unsigned{entered[col < cols - 1 ? cell + 1 : cell] == 0} << 3;
        // Try the directions cyclically from the drawn one: rotate the mask so
        // the drawn direction is bit 0 and take the lowest open bit.
        const unsigned rotated = ((open >> first) | (open << (4 - first))) & 0xF;
        if (rotated != 0) {
            const unsigned index = (first + static_cast<unsigned>(std::countr_zero(rotated))) % 4;
            sink(WallOpening{cell, static_cast<Direction>(index + 1)});
            cell += cellStep[index];
            row += rowStep[index];
            col += colStep[index];
            entered[cell] = static_cast<std::uint8_t>(1u << index);
            if (--untilProgress == 0) {
                enteredCount += kProgressStride;
                untilProgress = kProgressStride;
                if (!progress(enteredCount, total)) return CarveResult::Cancelled;
            }
            continue;
        }
        // Dead end: step back across the side this cell was entered from.
        const unsigned code = entered[cell];
        if (code == CarvedMaze::kStart) return CarveResult::Done;
        const unsigned index = static_cast<unsigned>(std::countr_zero(code));
        cell -= cellStep[index];
        row -= rowStep[index];
        col -= colStep[index];
    }
}

// Carves the maze of cols × rows cells into a table of its own and calls
// sink(WallOpening) for each opened wall as CarveInto does. Nothing is
// reported unless the result is Done.
template <class Sink>
CarveResult CarveMaze(std::int32_t cols, std::int32_t rows, std::uint32_t seed, Sink&& sink) {
    if (cols < 1 || rows < 1 || std::int64_t{cols} * rows > INT32_MAX) return CarveResult::BadGrid;
    std::optional<CarvedMaze> maze = CarvedMaze::Allocate(cols, rows);
    if (!maze) return CarveResult::OutOfMemory;
    return CarveInto(*maze, seed, sink, [](std::int64_t, std::int64_t) { return true; });
}

struct CarveOutcome {
    CarveResult result = CarveResult::BadGrid;
    std::optional<CarvedMaze> maze;  // the carved maze when the result is Done
};

// Carves the maze of cols × rows cells and keeps it as a value.
CarveOutcome Carve(std::int32_t cols, std::int32_t rows, std::uint32_t seed, const CarveProgress& progress = {});

} // namespace maze
