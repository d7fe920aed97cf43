#include "maze/longest_doors.h"

#include <algorithm>
#include <vector>

#include "maze/breadth_first.h"

namespace maze {

namespace {

// The outer sides of `cell` in the order top, right, bottom, left.
std::vector<Door> OuterDoors(const CarvedMaze& maze, std::int32_t cell) {
    const std::int32_t row = cell / maze.cols(), col = cell % maze.cols();
    std::vector<Door> doors;
    if (row == 0) doors.push_back({Side::Top, col});
    if (col == maze.cols() - 1) doors.push_back({Side::Right, row});
    if (row == maze.rows() - 1) doors.push_back({Side::Bottom, col});
    if (col == 0) doors.push_back({Side::Left, row});
    return doors;
}

bool OnBorder(const CarvedMaze& maze, std::int32_t cell) {
    const std::int32_t row = cell / maze.cols(), col = cell % maze.cols();
    return row == 0 || col == 0 || row == maze.rows() - 1 || col == maze.cols() - 1;
}

// The border cell farthest from `from`, the lowest-numbered of equals;
// nothing when the walk's memory cannot be had.
std::optional<std::int32_t> FarthestBorderCell(const CarvedMaze& maze, std::int32_t from) {
    std::int32_t farthest = from;
    const bool walked = WalkLevels(maze, std::span(&from, 1), [&](std::int32_t, std::span<const std::int32_t> cells) {
        std::int32_t lowest = -1;
        for (const std::int32_t cell : cells)
            if (OnBorder(maze, cell) && (lowest < 0 || cell < lowest)) lowest = cell;
        if (lowest >= 0) farthest = lowest;
        return true;
    });
    if (!walked) return std::nullopt;
    return farthest;
}

} // namespace

std::optional<Doors> LongestDoors(const CarvedMaze& maze) {
    const std::optional<std::int32_t> a = FarthestBorderCell(maze, 0);
    if (!a) return std::nullopt;
    const std::optional<std::int32_t> b = FarthestBorderCell(maze, *a);
    if (!b) return std::nullopt;
    const std::vector<Door> entranceSides = OuterDoors(maze, *a), exitSides = OuterDoors(maze, *b);
    const std::size_t exitSide = *a == *b ? 1 : 0;
    return Doors{entranceSides.front(), exitSides[std::min(exitSide, exitSides.size() - 1)]};
}

} // namespace maze
