#include "maze/breadth_first.h"

#include <new>
#include <vector>

#include "maze/open_sides.h"
#include "platform/os/big_block.h"

namespace maze {

namespace {

// Up, Down, Left, Right: the order the walk tries the sides in, and the
// Direction that leads back from the cell reached through each.
constexpr std::uint8_t kSideBits[] = {kOpenUp, kOpenDown, kOpenLeft, kOpenRight};
constexpr Direction kBack[] = {Direction::Down, Direction::Up, Direction::Right, Direction::Left};

} // namespace

bool WalkLevels(const CarvedMaze& maze, std::span<const std::int32_t> sources, const LevelVisitor& visit,
                std::uint8_t* ways) {
    const std::int32_t cols = maze.cols();
    platform::BigBlock table;
    if (ways == nullptr) {
        table = platform::BigBlock::Allocate(static_cast<std::size_t>(maze.cellCount()));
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
                const std::uint8_t open = OpenSidesOf(maze, cell);
                const std::int32_t neighbours[] = {cell - cols, cell + cols, cell - 1, cell + 1};
                for (int i = 0; i < 4; ++i) {
                    if ((open & kSideBits[i]) == 0 || ways[neighbours[i]] != 0) continue;
                    ways[neighbours[i]] = static_cast<std::uint8_t>(kBack[i]);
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
