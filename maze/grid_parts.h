#pragma once

#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "maze/carve/cell_grid.h"
#include "maze/carve/cell_parts.h"
#include "maze/grid.h"

namespace maze {

// The connected parts of a grid: cells joined through their neighbours,
// whatever is carved. A mask's separate islands are parts; so is a cell
// with no neighbour at all.
struct GridParts {
    // Each cell's part, parts numbered in the order of their first cells, so
    // part 0 holds cell 0.
    std::vector<std::int32_t> partOf;
    std::vector<std::int32_t> sizes;  // the cells of each part

    std::int32_t count() const { return static_cast<std::int32_t>(sizes.size()); }
};

namespace detail {

// Joins every cell to its neighbours in `parts`.
template <Grid G>
void JoinNeighbours(const G& grid, carve::CellParts& parts) {
    const auto cells = static_cast<std::int32_t>(grid.cellCount());
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        const int sides = grid.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            // Each pair once, from the lower-numbered cell; kOutside is lower than any.
            const std::int32_t other = grid.Neighbour(cell, side);
            if (other <= cell) continue;
            const std::int32_t root = parts.RootOf(cell), otherRoot = parts.RootOf(other);
            if (root != otherRoot) parts.Join(root, otherRoot);
        }
    }
}

} // namespace detail

// The parts of `grid`. Needs eight bytes a cell while it runs and four
// afterwards; none when that memory cannot be had.
template <Grid G>
std::optional<GridParts> FindParts(const G& grid) {
    const auto cells = static_cast<std::int32_t>(grid.cellCount());
    GridParts found;
    if (cells < 1) return found;
    carve::WorkTable<std::int32_t> table(cells);
    if (!table) return std::nullopt;
    carve::CellParts parts(table.data());
    detail::JoinNeighbours(grid, parts);
    try {
        // A root's entry in partOf doubles as its part's number: the first
        // cell of a part to come up numbers it.
        found.partOf.assign(static_cast<std::size_t>(cells), -1);
        for (std::int32_t cell = 0; cell < cells; ++cell) {
            const std::int32_t root = parts.RootOf(cell);
            if (found.partOf[root] < 0) {
                found.partOf[root] = found.count();
                found.sizes.push_back(0);
            }
            found.partOf[cell] = found.partOf[root];
            ++found.sizes[found.partOf[cell]];
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return found;
}

} // namespace maze
