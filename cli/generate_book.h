#pragma once

#include <cstdint>
#include <cstdio>

#include "cli/cli_options.h"
#include "cli/progress_line.h"

namespace cli {

// Writes the book --book asks for, its first maze with `seed`, as one PDF.
// Returns the exit status: 0 done, 1 the book could not be made or
// written, 2 the options make no book (a maze too big for its place, a door
// the shape does not have).
int GenerateBook(const CliOptions& options, std::uint32_t seed, std::FILE* errors, ProgressLine& progress);

} // namespace cli
