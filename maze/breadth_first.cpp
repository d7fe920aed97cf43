#include "maze/breadth_first.h"

#include <new>
#include <vector>

#include "platform/os/big_block.h"

namespace maze {

bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit) {
    platform::BigBlock table = platform::BigBlock::Allocate(static_cast<std::size_t>(maze.cellCount()));
    if (!table) return false;
    auto* seen = reinterpret_cast<std::uint8_t*>(table.data());
    try {
        std::vector<std::int32_t> level(sources.begin(), sources.end()), next;
        for (const std::int32_t cell : level) seen[cell] = 1;
        for (std::int32_t distance = 0; !level.empty(); ++distance) {
            visit(distance, level);
            next.clear();
            for (const std::int32_t cell : level) {
                for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                    if (!maze.IsOpen(cell, side)) continue;
                    const std::int32_t neighbour = maze.Neighbour(cell, side);
                    if (seen[neighbour] != 0) continue;
                    seen[neighbour] = 1;
                    next.push_back(neighbour);
                }
            }
            level.swap(next);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace maze
