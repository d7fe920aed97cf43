#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "maze/carve/algorithm.h"
#include "maze/maze_random.h"

namespace maze {

// Eller's algorithm as a carving that can stop after any row and go on
// later: it keeps only the sets of the current row (9 bytes a column), so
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

    void JoinNeighbours(std::uint8_t* row, const OpeningSink& sink, bool all);
    void OpenDown(std::uint8_t* below, const OpeningSink& sink);

    std::int32_t cols_;
    std::int32_t rows_;
    std::int32_t nextRow_ = 0;
    MazeRandom random_;
    // Each cell of the current row is in a ring of the cells of its set,
    // from the left: right_ is the next member (the leftmost after the
    // rightmost), left_ the one before. Sets of a row never interleave (a
    // set's paths above would cross another's), so two neighbours are of
    // one set exactly when the right one follows the left in its ring, and
    // joining two sets or leaving one is a splice of two rings.
    std::unique_ptr<std::int32_t[]> left_;
    std::unique_ptr<std::int32_t[]> right_;
    // Whether a cell's set has been met on this row's pass downwards, and
    // which member must go down: the marks of a row differ from the last
    // row's, so they need no clearing.
    std::unique_ptr<std::uint8_t[]> mark_;
};

} // namespace maze
