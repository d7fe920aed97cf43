#include "maze/breadth_first.h"

#include <new>
#include <vector>

#include "maze/open_sides.h"
#include "platform/os/big_block.h"

namespace maze {

namespace {

// Up, Down, Left, Right: the order the walk tries the sides in.
constexpr std::uint8_t kSideBits[] = {kOpenUp, kOpenDown, kOpenLeft, kOpenRight};

} // namespace

bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit) {
    const std::int32_t cols = maze.cols();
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
                const std::uint8_t open = OpenSidesOf(maze, cell);
                const std::int32_t neighbours[] = {cell - cols, cell + cols, cell - 1, cell + 1};
                for (int i = 0; i < 4; ++i) {
                    if ((open & kSideBits[i]) == 0 || seen[neighbours[i]] != 0) continue;
                    seen[neighbours[i]] = 1;
                    next.push_back(neighbours[i]);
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
