#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "maze/carve/carve_result.h"
#include "maze/carve/carving_kit.h"
#include "maze/carved_maze.h"
#include "maze/maze_random.h"
#include "platform/os/big_block.h"

namespace maze::carve {

// Sides are numbered 0..3 for Up, Down, Left, Right (the Direction − 1), so
// a set of sides is a 4-bit mask.
// The steps between neighbouring cells and which of a cell's sides lead to
// another cell, for algorithms that move over the grid by cell number.
class CellGrid {
public:
    explicit CellGrid(const CarvedMaze& maze)
        : cols_(maze.cols()), rows_(maze.rows()), step_{-maze.cols(), maze.cols(), -1, 1} {}

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    std::int32_t Step(unsigned side) const { return step_[side]; }
    std::int32_t RowStep(unsigned side) const { return rowStep_[side]; }
    std::int32_t ColStep(unsigned side) const { return colStep_[side]; }

    // The sides of the cell at (row, col) that have a neighbour.
    unsigned SidesAt(std::int32_t row, std::int32_t col) const {
        return unsigned{row > 0} | unsigned{row < rows_ - 1} << 1 | unsigned{col > 0} << 2 |
               unsigned{col < cols_ - 1} << 3;
    }
    unsigned SidesOf(std::int32_t cell) const {
        const std::int32_t row = cell / cols_;
        return SidesAt(row, cell - row * cols_);
    }

    // Of the sides in `sides`, those whose neighbour's code satisfies `test`.
    template <class Test>
    unsigned SidesWhere(const std::uint8_t* codes, std::int32_t cell, unsigned sides, Test&& test) const {
        unsigned found = 0;
        for (unsigned side = 0; side < 4; ++side)
            if ((sides >> side & 1u) != 0 && test(codes[cell + step_[side]])) found |= 1u << side;
        return found;
    }

private:
    std::int32_t cols_;
    std::int32_t rows_;
    std::int32_t step_[4];
    // Tables of the grid's own rather than shared constants: a carving keeps
    // its grid beside it, so a step reads them in one instruction, where a
    // constant shared by the library is reached through another load.
    std::int32_t rowStep_[4] = {-1, 1, 0, 0};
    std::int32_t colStep_[4] = {0, 0, -1, 1};
};

// A cell that moves over the grid keeping its row and column, so that
// which of its sides lead off the grid needs no division.
struct Position {
    std::int32_t cell = 0;
    std::int32_t row = 0;
    std::int32_t col = 0;

    void Move(const CellGrid& grid, unsigned side) {
        cell += grid.Step(side);
        row += grid.RowStep(side);
        col += grid.ColStep(side);
    }
    unsigned Sides(const CellGrid& grid) const { return grid.SidesAt(row, col); }
};

// Random directions two bits at a time, seven from each draw, lowest bits
// first; a new draw is taken only when the last one is used up. It takes
// over the generator where it stands (a copy of its own, which the compiler
// can keep in a register), so the carving draws nothing else after it.
class DirectionDraws {
public:
    explicit DirectionDraws(const MazeRandom& random) : random_(random) {}

    unsigned Next() {
        if (left_ == 0) {
            bits_ = static_cast<unsigned>(random_.Next());
            left_ = 7;
        }
        const unsigned side = bits_ & 3u;
        bits_ >>= 2;
        --left_;
        return side;
    }

private:
    MazeRandom random_;
    unsigned bits_ = 0;
    unsigned left_ = 0;
};

// A random walk may go a long way without joining a cell to the maze, and
// so without a progress report: it asks whether to go on every 2^24 steps
// as well. Step() is false when the answer was to stop.
class WalkChecks {
public:
    explicit WalkChecks(const CarveProgress& progress, std::int64_t total) : progress_(progress), total_(total) {}

    bool Step(std::int64_t joined) {
        if (--untilCheck_ != 0) return true;
        untilCheck_ = kStepsBetweenChecks;
        return !progress_ || progress_(joined, total_);
    }

private:
    static constexpr std::int64_t kStepsBetweenChecks = std::int64_t{1} << 24;
    const CarveProgress& progress_;
    std::int64_t total_;
    std::int64_t untilCheck_ = kStepsBetweenChecks;
};

// A zero-filled working table of `count` values of T beside the maze;
// empty when the memory cannot be had (the carving then reports OutOfMemory).
template <class T>
class WorkTable {
public:
    explicit WorkTable(std::int64_t count) {
        if (count > 0 && static_cast<std::uint64_t>(count) <= std::numeric_limits<std::size_t>::max() / sizeof(T))
            block_ = platform::BigBlock::Allocate(static_cast<std::size_t>(count) * sizeof(T));
    }
    explicit operator bool() const { return static_cast<bool>(block_); }
    T* data() { return reinterpret_cast<T*>(block_.data()); }
    T& operator[](std::int64_t index) { return data()[index]; }

private:
    platform::BigBlock block_;
};

// Asks for the cache line holding `address` ahead of its use, where the
// compiler offers a way to; a hint only.
inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Clears the scratch bits an algorithm kept in the maze's table.
inline void ClearScratch(CarvedMaze& maze) {
    std::uint8_t* codes = maze.codes();
    const std::int64_t cells = maze.cellCount();
    for (std::int64_t cell = 0; cell < cells; ++cell) codes[cell] &= static_cast<std::uint8_t>(~CarvedMaze::kScratchMask);
}

} // namespace maze::carve
