/*
 * Walks a carved maze breadth first from several sources at once. One vector holds the level being
 * shown while another gathers the next. The byte table marks cells as reached and records the way
 * back, so no separate visited set is needed.
 */
#include "shape/graph_breadth_first.h"

#include <new>
#include <vector>

#include "platform/os/big_block.h"

namespace shape {

bool WalkGraphLevels(const MazeGraph& graph, const GraphMaze& maze, std::span<const std::int32_t> sources,
                     const maze::LevelVisitor& visit, std::uint8_t* ways) {
    // Declared out here because `ways` may point into it until the walk ends.
    platform::BigBlock table;
    if (ways == nullptr) {
        table = platform::BigBlock::Allocate(static_cast<std::size_t>(graph.cellCount()));
        if (!table) return false;
        ways = reinterpret_cast<std::uint8_t*>(table.data());
    }
    try {
        std::vector<std::int32_t> level(sources.begin(), sources.end()), next;
        for (const std::int32_t cell : level) ways[cell] = kGraphWalkSource;
        for (std::int32_t distance = 0; !level.empty(); ++distance) {
            // A visitor that stops the walk still gets true, and the level it was just shown is
            // already marked in `ways`.
            if (!visit(distance, level)) break;
            next.clear();
            for (const std::int32_t cell : level) {
                const int sides = graph.SideCount(cell);
                for (int side = 0; side < sides; ++side) {
                    if (!maze.IsOpen(cell, side)) continue;
                    const std::int32_t other = graph.Neighbour(cell, side);
                    if (other == MazeGraph::kOutside || ways[other] != 0) continue;
                    // Marked on discovery, so a cell beside two cells of this level is listed
                    // once. The added 1 keeps side 0 distinct from unreached: back side 2 is
                    // stored as 3.
                    ways[other] = static_cast<std::uint8_t>(1 + graph.BackSide(cell, side));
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

} // namespace shape
