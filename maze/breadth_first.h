#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <span>
#include <vector>

#include "maze/carved_maze.h"
#include "maze/grid.h"
#include "platform/os/big_block.h"

namespace maze {

// Sees the cells first reached in `distance` steps, in the order reached;
// returns false to end the walk there.
using LevelVisitor = std::function<bool(std::int32_t distance, std::span<const std::int32_t> cells)>;

// What the walk's table holds for a source; other cells reached hold the
// Direction that leads back one step towards the sources, unreached ones 0.
inline constexpr std::uint8_t kWalkSource = 0xFF;

// Walks the open walls outward from `sources` (distance 0, each listed
// once), one level of distance at a time, trying each cell's sides in the
// order Up, Down, Left, Right. Marks the cells it reaches in `ways` (a byte
// a cell, all 0) when given, else in a table of its own. Needs that table and
// the cells of two levels; false when that memory cannot be had, in which
// case the levels seen so far are all that was walked.
bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                std::uint8_t* ways = nullptr);

namespace detail {

// Calls reach(side, neighbour) for each open side of `cell` that leads to
// another cell. The square grid's compact table tells a cell's open sides
// at once, and none of them leads out: its neighbours are then computed
// inline, as fast as a walk written for it alone.
template <Grid G, OpenSides M, class Reach>
void ForEachOpenNeighbour(const G& grid, const M& sides, std::int32_t cell, const Reach& reach) {
    if constexpr (requires { sides.OpenMask(cell); grid.cols(); }) {
        const unsigned open = sides.OpenMask(cell);
        const std::int32_t cols = grid.cols();
        const std::int32_t neighbours[] = {cell - cols, cell + cols, cell - 1, cell + 1};
        for (int side = 0; side < 4; ++side)
            if ((open >> side & 1u) != 0) reach(side, neighbours[side]);
    } else {
        const int count = grid.SideCount(cell);
        for (int side = 0; side < count; ++side) {
            if (!sides.IsOpen(cell, side)) continue;
            const std::int32_t other = grid.Neighbour(cell, side);
            if (other != kOutside) reach(side, other);
        }
    }
}

} // namespace detail

// The same over any kind of grid: a reached cell's mark is 1 + the side of
// it that leads back (on the square grid the Direction, as above); doors
// lead nowhere.
template <Grid G, OpenSides M>
bool WalkLevels(const G& grid, const M& sides, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                std::uint8_t* ways = nullptr) {
    platform::BigBlock table;
    if (ways == nullptr) {
        table = platform::BigBlock::Allocate(static_cast<std::size_t>(grid.cellCount()));
        if (!table) return false;
        ways = reinterpret_cast<std::uint8_t*>(table.data());
    }
    try {
        std::vector<std::int32_t> level(sources.begin(), sources.end()), next;
        for (const std::int32_t cell : level) ways[cell] = kWalkSource;
        for (std::int32_t distance = 0; !level.empty(); ++distance) {
            if (!visit(distance, level)) break;
            next.clear();
            for (const std::int32_t cell : level) {
                detail::ForEachOpenNeighbour(grid, sides, cell, [&](int side, std::int32_t other) {
                    if (ways[other] != 0) return;
                    ways[other] = static_cast<std::uint8_t>(1 + grid.BackSide(cell, side));
                    next.push_back(other);
                });
            }
            level.swap(next);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace maze
