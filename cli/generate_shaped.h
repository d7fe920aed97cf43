#pragma once

#include <cstdint>
#include <cstdio>

#include "cli/cli_options.h"
#include "cli/progress_line.h"

#include "shape/shaped_maze.h"

namespace cli {

// The maze `options` ask for as MakeShapedMaze takes it, with `seed`, its
// solution found when `findsSolution`.
shape::ShapedMazeRequest ShapedRequestOf(const CliOptions& options, std::uint32_t seed, bool findsSolution);

// Makes and writes a maze over a graph (another shape, a mask, thick walls
// or doors named as shapes name them) as `options` ask, with `seed`.
// Returns the exit status: 0 done, 1 the maze or its file could not be
// made, 2 a door that the shape does not have.
int GenerateShaped(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                   ProgressLine& progress);

} // namespace cli
