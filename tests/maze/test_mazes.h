#pragma once

// Mazes for the tests of the readers of a carved maze (braiding, figures,
// doors, the maze as data), made by every algorithm of the table and by a
// carving written here, so those readers are held to the table alone and
// not to how one algorithm fills it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/carved_maze.h"

namespace test_mazes {

constexpr maze::Direction kSides[] = {maze::Direction::Up, maze::Direction::Down, maze::Direction::Left,
                                      maze::Direction::Right};

// A binary-tree maze: every cell but the top-left one joins its upper or
// its left neighbour (the only one it has on the top row or left column).
// Which of the two cells records the opening is drawn too, so the table
// holds both kinds of bits and no start mark.
inline maze::CarvedMaze HandCarved(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(cols, rows);
    std::mt19937 random(seed);
    for (std::int32_t cell = 1; cell < cols * rows; ++cell) {
        const bool top = cell < cols, left = cell % cols == 0;
        const bool up = left || (!top && (random() & 1) != 0);
        const maze::Direction side = up ? maze::Direction::Up : maze::Direction::Left;
        const std::int32_t other = carved->Neighbour(cell, side);
        if ((random() & 2) != 0) {
            carved->Open({cell, side});
        } else {
            carved->Open({other, maze::Opposite(side)});
        }
    }
    return std::move(*carved);
}

struct Maker {
    std::string name;
    std::function<maze::CarvedMaze(std::int32_t cols, std::int32_t rows, std::uint32_t seed)> make;
};

// Every algorithm of the table, then the hand-carved maze.
inline const std::vector<Maker>& Makers() {
    static const std::vector<Maker> makers = [] {
        std::vector<Maker> all;
        for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
            all.push_back({std::string(info.name), [algorithm = info.algorithm](std::int32_t c, std::int32_t r,
                                                                                std::uint32_t seed) {
                               return std::move(*maze::CarveGrid(algorithm, c, r, seed).maze);
                           }});
        }
        all.push_back({"hand_carved", HandCarved});
        return all;
    }();
    return makers;
}

// Open sides counted the plain way, over the cell's four neighbours.
inline int OpenSides(const maze::CarvedMaze& carved, std::int32_t cell) {
    int open = 0;
    for (const maze::Direction side : kSides) open += carved.IsOpen(cell, side) ? 1 : 0;
    return open;
}

inline std::int64_t DeadEnds(const maze::CarvedMaze& carved) {
    std::int64_t count = 0;
    for (std::int32_t cell = 0; cell < carved.cellCount(); ++cell) count += OpenSides(carved, cell) == 1 ? 1 : 0;
    return count;
}

// Steps from `from` to every cell over the open walls; −1 where unreached.
inline std::vector<std::int32_t> Distances(const maze::CarvedMaze& carved, std::int32_t from) {
    std::vector<std::int32_t> distance(static_cast<std::size_t>(carved.cellCount()), -1);
    std::deque<std::int32_t> queue{from};
    distance[from] = 0;
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop_front();
        for (const maze::Direction side : kSides) {
            if (!carved.IsOpen(cell, side)) continue;
            const std::int32_t next = carved.Neighbour(cell, side);
            if (distance[next] >= 0) continue;
            distance[next] = distance[cell] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

} // namespace test_mazes
