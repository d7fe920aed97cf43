#pragma once

#include <cstdint>
#include <functional>

#include "maze/carved_maze.h"
#include "maze/door.h"

namespace maze {

// One straight stretch of closed wall along a lattice line, in lattice
// units: horizontal line `line` (a lattice row) from lattice column `from`
// to `to`, or vertical line `line` (a lattice column) from lattice row
// `from` to `to`; from < to.
struct WallRun {
    bool horizontal = true;
    std::int32_t line = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;

    friend bool operator==(const WallRun&, const WallRun&) = default;
};

// Calls `emit` once for every maximal run of closed wall of the maze with
// its doors open: the outer wall and the inner walls the carving left.
// The horizontal runs come lattice row by lattice row; the vertical ones in
// the order they end, reading the maze a row at a time. The doors must pass
// CheckDoor for the maze's grid.
void ForEachWallRun(const CarvedMaze& maze, const Doors& doors, const std::function<void(const WallRun&)>& emit);

} // namespace maze
