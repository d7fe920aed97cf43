#pragma once

// Braiding adds loops to a carved maze by opening one more wall at some of
// its dead ends (cells with exactly one open wall, doors not counted).
//
// How the dead ends are picked and opened, so that a seed and a share always
// give the same maze:
// - The draws come from a MazeRandom of their own, seeded with
//   seed XOR 0x9E3779B9 (kBraidSeedMix), so braiding never changes the
//   carving's draws and the carving's openings stay as they were.
// - The dead ends are listed in cell order and the first
//   k = round(share × count) places of the list are shuffled in, one by one
//   (a partial Fisher–Yates shuffle): place i takes the entry at
//   i + RandomBelow(count − i), and that dead end is visited before the
//   draw for place i + 1.
// - A visited cell that is still a dead end (an earlier opening may have
//   joined it already) opens one of its closed inner walls: towards a
//   neighbouring dead end where there is one, else towards any closed
//   neighbour. The candidates are taken in the order Up, Down, Left, Right,
//   and one draw RandomBelow(n) picks among them when there are n ≥ 2.
// - A dead end with no closed inner wall (the ends of a single row or
//   column, which then stays a dead end) is skipped and counted.
//
// Every cell that is a dead end is still one afterwards only when it was not
// picked or could not be opened, so a share of 1 leaves no dead end but the
// ends of a grid one cell wide or high.

#include <cstdint>

#include "maze/carve/algorithm.h"

namespace maze {

inline constexpr std::uint32_t kBraidSeedMix = 0x9E3779B9u;

enum class BraidStatus {
    Done,
    BadShare,     // the share is not a number from 0 to 1
    OutOfMemory,  // the list of dead ends could not be held; the maze is as it was
};

struct BraidResult {
    BraidStatus status = BraidStatus::Done;
    std::int64_t deadEnds = 0;  // dead ends before braiding
    std::int64_t picked = 0;    // round(share × deadEnds)
    std::int64_t opened = 0;    // walls opened, one per picked cell that was still a dead end
    std::int64_t walled = 0;    // picked dead ends left so for want of a closed inner wall
};

// Opens walls of `maze` (a carved maze, loops allowed) as described above,
// telling `sink` of each opening, WallOpening{dead end, direction}, in the
// order they are made.
BraidResult Braid(CarvedMaze& maze, double share, std::uint32_t seed, const OpeningSink& sink = {});

} // namespace maze
