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

// A block of cells: columns colBegin .. colEnd − 1 and rows rowBegin ..
// rowEnd − 1, and so the lattice lines colBegin .. colEnd and rowBegin ..
// rowEnd around and between them.
struct CellWindow {
    std::int32_t colBegin = 0;
    std::int32_t rowBegin = 0;
    std::int32_t colEnd = 0;
    std::int32_t rowEnd = 0;

    bool Holds(std::int32_t col, std::int32_t row) const {
        return col >= colBegin && col < colEnd && row >= rowBegin && row < rowEnd;
    }
    friend bool operator==(const CellWindow&, const CellWindow&) = default;
};

// The same for the walls of the cells in `window`, which must lie inside
// the grid: each run cut where it leaves the window, so the work and the
// runs grow with the window, not the maze. The whole grid as the window
// gives exactly ForEachWallRun's runs.
void ForEachWallRunIn(const CarvedMaze& maze, const Doors& doors, const CellWindow& window,
                      const std::function<void(const WallRun&)>& emit);

} // namespace maze
