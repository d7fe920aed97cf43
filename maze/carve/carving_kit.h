#pragma once

#include <cstdint>

#include "maze/carve/carve_result.h"
#include "maze/maze_random.h"

namespace maze::carve {

// A number in 0..n−1 from the maze's generator (1 ≤ n ≤ 2^30): one draw
// taken modulo n when n ≤ 32768, else two draws joined high then low into
// 30 bits and taken modulo n.
inline std::uint32_t RandomBelow(MazeRandom& random, std::uint32_t n) {
    if (n <= 32768u) return static_cast<std::uint32_t>(random.Next()) % n;
    const auto high = static_cast<std::uint32_t>(random.Next());
    const auto low = static_cast<std::uint32_t>(random.Next());
    return ((high << 15) | low) % n;
}

// The same for any n from 1 to 2^32 − 1: a list longer than 2^30 entries
// (only tables of billions of cells have one) joins a third draw for 45 bits.
inline std::uint32_t RandomBelowWide(MazeRandom& random, std::uint32_t n) {
    if (n <= (1u << 30)) return RandomBelow(random, n);
    std::uint64_t bits = 0;
    for (int i = 0; i < 3; ++i) bits = (bits << 15) | static_cast<std::uint64_t>(random.Next());
    return static_cast<std::uint32_t>(bits % n);
}

// A cell drawn uniformly from a grid of `cells`: where a carving starts.
inline std::int32_t RandomCell(MazeRandom& random, std::int32_t cells) {
    return static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(cells)));
}

// Where the next part begins: the first cell from `cursor` on that `test`
// accepts (the cursor moves there), or cells when there is none. A carving
// that runs out of cells to reach calls it for the first cell not yet in
// the maze, which lies in a part not yet carved.
template <class Test>
std::int32_t NextCellWhere(std::int32_t& cursor, std::int32_t cells, Test&& test) {
    while (cursor < cells && !test(cursor)) ++cursor;
    return cursor;
}

// Even odds: one draw, its highest bit. The generator's low bits repeat
// soon (the lowest every 2^17 draws), which would make a maze that takes a
// coin a cell repeat itself every 131072 cells; the highest repeats only
// every 2^31.
inline bool RandomHalf(MazeRandom& random) { return (random.Next() & 0x4000) != 0; }

// Records `opening` in the maze and tells the sink.
inline void OpenWall(CarvedMaze& maze, const WallOpening& opening, const OpeningSink& sink) {
    maze.Open(opening);
    if (sink) sink(opening);
}

// Counts the cells an algorithm has joined to the maze and tells the
// progress callback about once per million.
class CarveTicker {
public:
    CarveTicker(const CarvedMaze& maze, const CarveProgress& progress) : CarveTicker(maze.cellCount(), progress) {}
    CarveTicker(std::int64_t total, const CarveProgress& progress) : progress_(progress), total_(total) {}

    // One more cell joined; false when the callback asked to stop.
    bool Tick() {
        if (--untilReport_ != 0) return true;
        done_ += kStride;
        untilReport_ = kStride;
        return !progress_ || progress_(done_ + started_, total_);
    }
    // `cells` more joined at once (a row), told as Tick() would have told
    // the last stride they reach.
    bool TickMany(std::int32_t cells) {
        if (cells < untilReport_) {
            untilReport_ -= cells;
            return true;
        }
        const std::int32_t past = cells - untilReport_;  // joined after the first stride they reach
        done_ += std::int64_t{kStride} * (1 + past / kStride);
        untilReport_ = kStride - past % kStride;
        return !progress_ || progress_(done_ + started_, total_);
    }
    // A cell where a carving began, in the maze without an opening: counted
    // among the cells told, without a report of its own.
    void CountStart() { ++started_; }

private:
    static constexpr std::int32_t kStride = 1 << 20;
    const CarveProgress& progress_;
    std::int64_t total_;
    std::int64_t done_ = 0;
    std::int64_t started_ = 0;
    std::int32_t untilReport_ = kStride;
};

} // namespace maze::carve
