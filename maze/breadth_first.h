#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <span>
#include <vector>

#include "maze/grid.h"
#include "platform/os/big_block.h"

namespace maze {

// Sees the cells first reached in `distance` steps, in the order reached;
// returns false to end the walk there.
using LevelVisitor = std::function<bool(std::int32_t distance, std::span<const std::int32_t> cells)>;

// What the walk's table holds for a source; other cells reached hold 1 + the
// side of theirs that leads back one step towards the sources (on the square
// grid, the Direction back), unreached ones 0.
inline constexpr std::uint8_t kWalkSource = 0xFF;

namespace detail {

// The open sides of `cell` that lead to a neighbour, a bit a side. A maze
// that can tell them at once (the square grid's table, OpenMask) does; any
// other is asked side by side.
template <Grid G, OpenSides M>
unsigned OpenInnerSides(const G& grid, const M& maze, std::int32_t cell) {
    if constexpr (requires { { maze.OpenMask(cell) } -> std::convertible_to<unsigned>; }) {
        return maze.OpenMask(cell);
    } else {
        unsigned open = 0;
        const int sides = grid.SideCount(cell);
        for (int side = 0; side < sides; ++side)
            if (maze.IsOpen(cell, side) && grid.Neighbour(cell, side) != kOutside) open |= 1u << side;
        return open;
    }
}

} // namespace detail

// Walks the open sides between cells (doors lead nowhere) outward from
// `sources` (distance 0, each listed once), one level of distance at a
// time, trying each cell's sides in the grid's side order. Marks the cells
// it reaches in `ways` (a byte a cell, all 0) when given, else in a table of
// its own. Needs that table and the cells of two levels; false when that
// memory cannot be had, in which case the levels seen so far are all that
// was walked.
template <Grid G, OpenSides M>
bool WalkLevels(const G& grid, const M& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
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
                for (unsigned open = detail::OpenInnerSides(grid, maze, cell); open != 0; open &= open - 1) {
                    const int side = std::countr_zero(open);
                    const std::int32_t other = NeighbourAcross(grid, cell, side);
                    if (ways[other] != 0) continue;
                    ways[other] = static_cast<std::uint8_t>(1 + grid.BackSide(cell, side));
                    next.push_back(other);
                }
            }
            level.swap(next);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The square grid's compact table, walked as above.
inline bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                       std::uint8_t* ways = nullptr) {
    return WalkLevels(SquareGrid(maze), SquareSides(maze), sources, visit, ways);
}

} // namespace maze
