#include "shape/graph_parts.h"

#include <new>

#include "maze/carve/cell_grid.h"
#include "maze/carve/cell_parts.h"

namespace shape {

std::optional<GraphParts> FindParts(const MazeGraph& graph) {
    const std::int32_t cells = graph.cellCount();
    GraphParts found;
    if (cells < 1) return found;
    maze::carve::WorkTable<std::int32_t> table(cells);
    if (!table) return std::nullopt;
    maze::carve::CellParts parts(table.data());
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        const int sides = graph.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            // Each pair once, from the lower-numbered cell; kOutside is lower than any.
            const std::int32_t other = graph.Neighbour(cell, side);
            if (other <= cell) continue;
            const std::int32_t root = parts.RootOf(cell), otherRoot = parts.RootOf(other);
            if (root != otherRoot) parts.Join(root, otherRoot);
        }
    }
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

} // namespace shape
