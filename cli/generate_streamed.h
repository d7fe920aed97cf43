#pragma once

#include <cstdint>
#include <cstdio>

#include "cli/cli_options.h"
#include "cli/progress_line.h"

namespace cli {

// Whether the maze is carved by Eller's algorithm as its rows are written,
// never whole in memory: for the openings, a PNG or a text file, with
// nothing asked for that needs the whole maze.
bool StreamsRows(const CliOptions& options);

// Makes and writes that maze with `seed`. Returns the exit status: 0 done,
// 1 the maze could not be carved or written.
int GenerateStreamed(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                     ProgressLine& progress);

} // namespace cli
