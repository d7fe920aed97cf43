#pragma once

#include <cstdint>
#include <optional>

#include "maze/carve/carve_result.h"
#include "maze/carved_maze.h"
#include "maze/carve/backtracker.h"
#include "maze/carve/square_carving.h"

namespace maze {

// Carves a perfect maze over the cells of `maze` (none entered yet) by a
// randomised depth-first search from cell 0 (maze/carve/backtracker.h),
// seeded with `seed`, recording in the table from which side each cell was
// entered. sink(WallOpening) sees each opened wall in carving order, before
// the next draw; progress(entered, total) is asked about once per million
// cells whether to go on. A grid of N cells gives N − 1 openings and 2N − 1
// draws.
template <class Sink, class Progress>
CarveResult CarveInto(CarvedMaze& maze, std::uint32_t seed, Sink&& sink, Progress&& progress) {
    const CarveProgress asked = progress;
    carve::SquareCarving<Sink&> run(maze, seed, sink, asked);
    return carve::Backtracker::Carve(run);
}

// Carves the maze of cols × rows cells into a table of its own and calls
// sink(WallOpening) for each opened wall as CarveInto does. Nothing is
// reported unless the result is Done.
template <class Sink>
CarveResult CarveMaze(std::int32_t cols, std::int32_t rows, std::uint32_t seed, Sink&& sink) {
    if (cols < 1 || rows < 1 || std::int64_t{cols} * rows > INT32_MAX) return CarveResult::BadGrid;
    std::optional<CarvedMaze> maze = CarvedMaze::Allocate(cols, rows);
    if (!maze) return CarveResult::OutOfMemory;
    return CarveInto(*maze, seed, sink, [](std::int64_t, std::int64_t) { return true; });
}

// Carves the maze of cols × rows cells and keeps it as a value.
CarveOutcome Carve(std::int32_t cols, std::int32_t rows, std::uint32_t seed, const CarveProgress& progress = {});

} // namespace maze
