#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "maze/carve/cell_row_source.h"
#include "maze/door.h"
#include "maze/open_sides.h"

namespace mazedata {

// The open sides of each cell (maze::kOpenUp and so on), doors included, a
// row at a time. A wall is open when either
// cell beside it records the opening, so row r needs the codes of rows
// r − 1, r and r + 1: three rows are held, each read once from the source.
class OpenSideRows {
public:
    // The doors must pass CheckDoor for the source's grid. Throws
    // std::bad_alloc when three rows cannot be held.
    OpenSideRows(maze::CellRowSource& source, const maze::Doors& doors);

    // The open sides of the next row, from the top; valid until the next call.
    std::span<const std::uint8_t> Next();

private:
    void Read(std::vector<std::uint8_t>& into);
    void AddDoor(const maze::Door& door, std::int32_t row);

    maze::CellRowSource& source_;
    maze::Doors doors_;
    std::int32_t row_ = 0;   // the next row Next() gives
    std::int32_t read_ = 0;  // the next row Read() takes from the source
    std::vector<std::uint8_t> above_, current_, below_, sides_;
};

} // namespace mazedata
