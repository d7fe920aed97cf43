/*
 * Turns the walls of a maze into straight runs, first the horizontal lattice lines of a window,
 * then the vertical ones. Both passes read the same row codes, ask DoorAt about the outer wall and
 * the lattice helpers about inner walls, and hand each finished run to `emit` at once. The whole
 * maze is simply the largest window.
 */
#include "maze/wall_runs.h"

#include <vector>

#include "maze/lattice_walls.h"

namespace maze {

namespace {

// The index of the door on `side`, or −1.
std::int32_t DoorOn(const Doors& doors, Side side, bool entrance) {
    // −1 can stand for no door because the callers compare it with cell indexes, which start at 0.
    const std::optional<Door>& door = entrance ? doors.entrance : doors.exit;
    return door && door->side == side ? door->index : -1;
}

bool DoorAt(const Doors& doors, Side side, std::int32_t index) {
    return DoorOn(doors, side, true) == index || DoorOn(doors, side, false) == index;
}

void HorizontalRuns(const CarvedMaze& maze, const Doors& doors, const CellWindow& window,
                    const std::function<void(const WallRun&)>& emit) {
    const std::int32_t cols = maze.cols(), rows = maze.rows();
    const std::uint8_t* codes = maze.codes();
    for (std::int32_t j = window.rowBegin; j <= window.rowEnd; ++j) {
        const std::uint8_t* above = j > 0 ? codes + std::int64_t{j - 1} * cols : nullptr;
        const std::uint8_t* below = j < rows ? codes + std::int64_t{j} * cols : nullptr;
        std::int32_t start = -1;
        // The step at colEnd tests no wall: it leaves `closed` false, which ends a run still open
        // at the window's edge. With columns 0 to 3 where only the wall at 2 is open, c = 2 emits
        // 0 to 2 and c = 4 emits 2...
        for (std::int32_t c = window.colBegin; c <= window.colEnd; ++c) {
            bool closed = false;
            if (c < window.colEnd) {
                if (!above) closed = !DoorAt(doors, Side::Top, c);
                else if (!below) closed = !DoorAt(doors, Side::Bottom, c);
                else closed = !WallBelowOpen(above, below, c);
            }
            if (closed && start < 0) start = c;
            if (!closed && start >= 0) {
                emit({true, j, start, c});
                start = -1;
            }
        }
    }
}

// Row by row, keeping where each lattice column's current run began.
void VerticalRuns(const CarvedMaze& maze, const Doors& doors, const CellWindow& window,
                  const std::function<void(const WallRun&)>& emit) {
    const std::int32_t cols = maze.cols();
    std::vector<std::int32_t> start(static_cast<std::size_t>(window.colEnd - window.colBegin) + 1, -1);
    for (std::int32_t r = window.rowBegin; r <= window.rowEnd; ++r) {
        // The null row at rowEnd counts as open everywhere, so that last pass ends each run still
        // begun.
        const std::uint8_t* cells = r < window.rowEnd ? maze.codes() + std::int64_t{r} * cols : nullptr;
        for (std::int32_t i = window.colBegin; i <= window.colEnd; ++i) {
            bool closed = false;
            if (cells) {
                if (i == 0) closed = !DoorAt(doors, Side::Left, r);
                else if (i == cols) closed = !DoorAt(doors, Side::Right, r);
                else closed = !InnerLineOpen(cells, i);
            }
            std::int32_t& begun = start[static_cast<std::size_t>(i - window.colBegin)];
            if (closed && begun < 0) begun = r;
            if (!closed && begun >= 0) {
                emit({false, i, begun, r});
                begun = -1;
            }
        }
    }
}

} // namespace

void ForEachWallRun(const CarvedMaze& maze, const Doors& doors, const std::function<void(const WallRun&)>& emit) {
    ForEachWallRunIn(maze, doors, CellWindow{0, 0, maze.cols(), maze.rows()}, emit);
}

void ForEachWallRunIn(const CarvedMaze& maze, const Doors& doors, const CellWindow& window,
                      const std::function<void(const WallRun&)>& emit) {
    // The passes include their end lines, so a window with no columns would still yield runs along
    // its one vertical line without this return.
    if (window.colBegin >= window.colEnd || window.rowBegin >= window.rowEnd) return;
    HorizontalRuns(maze, doors, window, emit);
    VerticalRuns(maze, doors, window, emit);
}

} // namespace maze
