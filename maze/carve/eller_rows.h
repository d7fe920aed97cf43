#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "maze/carve/algorithm.h"
#include "maze/maze_random.h"

namespace maze {

// Eller's algorithm as a carving that can stop after any row and go on
// later: it keeps only the sets of the current row (12 bytes a column), so
// a maze of any height can be carved a row at a time into a few rows of
// memory. Rows are carved from the top; each row's openings go Right inside
// the row and Down into the row below, so a row's codes are final once the
// row itself has been carved.
//
// Draws, row by row from the top (a one-row grid takes none):
//  - Every row but the last, left to right: for each two neighbours of
//    different sets, one RandomHalf (heads joins them, opening Right).
//    On the last row every two neighbours of different sets are joined,
//    without a draw.
//  - Every row but the last, left to right over its cells: at the first
//    cell of each set, one RandomBelow(size of the set) picks the member,
//    counted from the left, that surely opens Down; every other member
//    takes one RandomHalf (heads opens Down). Down openings are made, and
//    reported, in cell order.
class EllerRows {
public:
    // The carving of a cols × rows maze seeded with `seed`, before its first
    // row; nothing when the grid is not at least 1 × 1 or the sets' memory
    // cannot be had.
    static std::optional<EllerRows> Create(std::int32_t cols, std::int32_t rows, std::uint32_t seed);

    std::int32_t cols() const { return cols_; }
    std::int32_t rows() const { return rows_; }
    // The row CarveRow carves next; rows() once all are carved.
    std::int32_t nextRow() const { return nextRow_; }

    // Carves the next row. `row` holds its codes (the Down openings from
    // the row above, nothing else); `below` is the next row's, all clear,
    // and is not touched on the last row (it may then be null). Each
    // opening is recorded and told to `sink` (may be empty) with cell
    // numbers of the whole grid. Must not be called after the last row.
    void CarveRow(std::uint8_t* row, std::uint8_t* below, const OpeningSink& sink);

private:
    EllerRows(std::int32_t cols, std::int32_t rows, std::uint32_t seed);

    std::int32_t Find(std::int32_t label);
    void JoinNeighbours(std::uint8_t* row, const OpeningSink& sink, bool all);
    void OpenDown(std::uint8_t* below, const OpeningSink& sink);
    void RelabelBelow();

    std::int32_t cols_;
    std::int32_t rows_;
    std::int32_t nextRow_ = 0;
    MazeRandom random_;
    // The set label of each cell of the current row, 0 .. cols − 1; the
    // union-find parent of each label while the row's sets join, then each
    // set's count of members still to pass before its chosen one; and each
    // set's size, then whether a label is taken in the row below.
    std::unique_ptr<std::int32_t[]> label_;
    std::unique_ptr<std::int32_t[]> parent_;
    std::unique_ptr<std::int32_t[]> size_;
};

} // namespace maze
