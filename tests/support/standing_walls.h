#pragma once

#include "maze/carved_maze.h"
#include "maze/door.h"

namespace testing_support {

// Whether the wall segment on side `side` of `cell` stands, the doors open,
// read from the maze cell by cell.
inline bool Standing(const maze::CarvedMaze& m, const maze::Doors& doors, std::int32_t cell, maze::Direction side) {
    if (m.Neighbour(cell, side) >= 0) return !m.IsOpen(cell, side);
    for (const auto& door : {doors.entrance, doors.exit})
        if (door && maze::OutwardSide(door->side) == side && maze::DoorCell(*door, m.cols(), m.rows()) == cell)
            return false;
    return true;
}

} // namespace testing_support
