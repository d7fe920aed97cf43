#pragma once

#include <cstdint>

#include "maze/carved_maze.h"
#include "maze/maze_parameters.h"
#include "platform/raster/raster.h"

namespace bench {

// The two pictures every drawing and writing benchmark is measured on.
struct BenchPicture {
    const char* name;
    maze::MazeParameters parameters;
};

// The window's default maze: 1000 × 1000 pixels, 100 × 100 cells.
constexpr BenchPicture kDefaultPicture{"default", {1000, 1000, 100, 100}};
// The largest maze we promise to make: 16000 × 16000 pixels, 4000 × 4000 cells.
constexpr BenchPicture kLargePicture{"large", {16000, 16000, 4000, 4000}};

constexpr std::uint32_t kBenchSeed = 1;

std::int64_t CellsOf(const maze::MazeParameters& parameters);
std::int64_t PixelsOf(const maze::MazeParameters& parameters);

// The maze of `picture` drawn at 32 bits per pixel with seed kBenchSeed.
// Drawn on first use and kept for the rest of the run, so several
// benchmarks share one large raster. Null when it cannot be made.
const platform::Raster* DrawnPicture(const BenchPicture& picture);

// The maze of `picture` carved with seed kBenchSeed, kept for the run like
// the drawn pictures. Null when it cannot be made.
const maze::CarvedMaze* CarvedPicture(const BenchPicture& picture);

} // namespace bench
