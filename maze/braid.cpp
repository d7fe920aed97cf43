#include "maze/braid.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "maze/carve/carving_kit.h"
#include "maze/open_sides.h"

namespace maze {

namespace {

constexpr Direction kSides[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// RandomBelow covers lists up to 2^30 entries; a longer list (only grids of
// billions of cells have one) joins a third draw for 45 bits.
std::uint32_t DrawBelow(MazeRandom& random, std::uint32_t n) {
    if (n <= (1u << 30)) return carve::RandomBelow(random, n);
    std::uint64_t bits = 0;
    for (int i = 0; i < 3; ++i) bits = (bits << 15) | static_cast<std::uint64_t>(random.Next());
    return static_cast<std::uint32_t>(bits % n);
}

bool IsDeadEnd(const CarvedMaze& maze, std::int32_t cell) { return OpenSideCountOf(maze, cell) == 1; }

// The side `cell` opens: towards a neighbouring dead end if any, else any
// closed inner wall; nothing when every inner wall is open already.
std::optional<Direction> SideToOpen(const CarvedMaze& maze, std::int32_t cell, MazeRandom& random) {
    Direction closed[4], deadEnds[4];
    std::uint32_t closedCount = 0, deadEndCount = 0;
    for (const Direction side : kSides) {
        const std::int32_t neighbour = maze.Neighbour(cell, side);
        if (neighbour < 0 || maze.IsOpen(cell, side)) continue;
        closed[closedCount++] = side;
        if (IsDeadEnd(maze, neighbour)) deadEnds[deadEndCount++] = side;
    }
    const Direction* choices = deadEndCount > 0 ? deadEnds : closed;
    const std::uint32_t count = deadEndCount > 0 ? deadEndCount : closedCount;
    if (count == 0) return std::nullopt;
    return choices[count == 1 ? 0 : carve::RandomBelow(random, count)];
}

} // namespace

BraidResult Braid(CarvedMaze& maze, double share, std::uint32_t seed, const OpeningSink& sink) {
    BraidResult result;
    if (!(share >= 0.0 && share <= 1.0)) {
        result.status = BraidStatus::BadShare;
        return result;
    }
    std::vector<std::int32_t> deadEnds;
    try {
        for (std::int32_t cell = 0; cell < maze.cellCount(); ++cell)
            if (IsDeadEnd(maze, cell)) deadEnds.push_back(cell);
    } catch (const std::bad_alloc&) {
        result.status = BraidStatus::OutOfMemory;
        return result;
    }
    const auto count = static_cast<std::int64_t>(deadEnds.size());
    result.deadEnds = count;
    result.picked = std::llround(share * static_cast<double>(count));

    MazeRandom random;
    random.Seed(seed ^ kBraidSeedMix);
    for (std::int64_t i = 0; i < result.picked; ++i) {
        const auto j = i + DrawBelow(random, static_cast<std::uint32_t>(count - i));
        std::swap(deadEnds[i], deadEnds[j]);
        const std::int32_t cell = deadEnds[i];
        if (!IsDeadEnd(maze, cell)) continue;
        const std::optional<Direction> side = SideToOpen(maze, cell, random);
        if (!side) {
            ++result.walled;
            continue;
        }
        carve::OpenWall(maze, WallOpening{cell, *side}, sink);
        ++result.opened;
    }
    return result;
}

} // namespace maze
