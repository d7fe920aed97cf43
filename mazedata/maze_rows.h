#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/open_sides.h"

namespace mazedata {

// A carved maze's table handed out a row at a time, so the writers below can
// be fed by a carving that makes its rows one after another and keeps few.
class CodeRows {
public:
    virtual ~CodeRows() = default;
    virtual std::int32_t cols() const = 0;
    virtual std::int32_t rows() const = 0;
    // The codes (as CarvedMaze::EnteredBy) of the next row, cols() of them.
    // Rows are asked for once each, from the top; the span needs to stay
    // valid only until the next call.
    virtual std::span<const std::uint8_t> NextRow() = 0;
};

// The rows of a whole table.
class CarvedMazeRows : public CodeRows {
public:
    explicit CarvedMazeRows(const maze::CarvedMaze& maze) : maze_(maze) {}
    std::int32_t cols() const override { return maze_.cols(); }
    std::int32_t rows() const override { return maze_.rows(); }
    std::span<const std::uint8_t> NextRow() override;

private:
    const maze::CarvedMaze& maze_;
    std::int32_t next_ = 0;
};

// The open sides of each cell (maze::kOpenUp and so on), doors included, a
// row at a time. A wall is open when either
// cell beside it records the opening, so row r needs the codes of rows
// r − 1, r and r + 1: three rows are held, each read once from the source.
class OpenSideRows {
public:
    // The doors must pass CheckDoor for the source's grid. Throws
    // std::bad_alloc when three rows cannot be held.
    OpenSideRows(CodeRows& source, const maze::Doors& doors);

    // The open sides of the next row, from the top; valid until the next call.
    std::span<const std::uint8_t> Next();

private:
    void Read(std::vector<std::uint8_t>& into);
    void AddDoor(const maze::Door& door, std::int32_t row);

    CodeRows& source_;
    maze::Doors doors_;
    std::int32_t row_ = 0;
    std::vector<std::uint8_t> above_, current_, below_, sides_;
};

} // namespace mazedata
