#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "maze/breadth_first.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/grid.h"

namespace maze {

namespace longest_doors {

template <Grid G>
bool HasOuterSide(const G& grid, std::int32_t cell) {
    const int sides = grid.SideCount(cell);
    for (int side = 0; side < sides; ++side)
        if (grid.Neighbour(cell, side) == kOutside) return true;
    return false;
}

// The cell with an outer side farthest from `from` through the open sides,
// the lowest-numbered of equals; `from` when none is reached; nothing when
// the walk's memory cannot be had.
template <Grid G, OpenSides M>
std::optional<std::int32_t> FarthestOuterCell(const G& grid, const M& maze, std::int32_t from) {
    std::int32_t farthest = from;
    const auto visit = [&](std::int32_t, std::span<const std::int32_t> cells) {
        std::int32_t lowest = -1;
        for (const std::int32_t cell : cells)
            if ((lowest < 0 || cell < lowest) && HasOuterSide(grid, cell)) lowest = cell;
        if (lowest >= 0) farthest = lowest;
        return true;
    };
    const bool walked = WalkLevels(grid, maze, std::span(&from, 1), visit);
    if (!walked) return std::nullopt;
    return farthest;
}

// The `nth` of `cell`'s outer sides in the grid's order (its last when it
// has fewer), or the cell's middle when it has none.
template <OrderedOuterSides G>
PlacedDoor NthOuterSide(const G& grid, std::int32_t cell, int nth) {
    std::array<std::pair<std::int64_t, int>, 8> outer{};
    int count = 0;
    const int sides = grid.SideCount(cell);
    for (int side = 0; side < sides && count < 8; ++side) {
        const std::int64_t index = grid.OuterIndexOf(cell, side);
        if (index >= 0) outer[static_cast<std::size_t>(count++)] = {index, side};
    }
    if (count == 0) return {cell, PlacedDoor::kInside};
    std::sort(outer.begin(), outer.begin() + count);
    return {cell, outer[static_cast<std::size_t>(std::min(nth, count - 1))].second};
}

} // namespace longest_doors

// The doors whose path is the longest between two cells with outer sides,
// among the cells `start` reaches: from `start` the farthest such cell A,
// from A the farthest such cell B (ties to the lowest cell number), the
// entrance in A and the exit in B. In a perfect maze these two sweeps find
// a longest pair; in a maze with loops a long one, not always the longest.
// Each door is the first of its cell's outer sides in the grid's clockwise
// order (on the square grid: top, right, bottom, left); when A is B the
// exit takes the next one. Nothing when the walk's memory (a byte a cell
// and two distance levels) cannot be had.
template <OrderedOuterSides G, OpenSides M>
std::optional<std::array<PlacedDoor, 2>> LongestDoorsFrom(const G& grid, const M& maze, std::int32_t start) {
    const std::optional<std::int32_t> a = longest_doors::FarthestOuterCell(grid, maze, start);
    if (!a) return std::nullopt;
    const std::optional<std::int32_t> b = longest_doors::FarthestOuterCell(grid, maze, *a);
    if (!b) return std::nullopt;
    return std::array{longest_doors::NthOuterSide(grid, *a, 0), longest_doors::NthOuterSide(grid, *b, *a == *b ? 1 : 0)};
}

// The same on the square grid, from its top-left cell, as the command line
// names the doors.
std::optional<Doors> LongestDoors(const CarvedMaze& maze);

} // namespace maze
