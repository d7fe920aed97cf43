#pragma once

#include <cstdio>

#include "cli/cli_options.h"
#include "cli/progress_line.h"

namespace cli {

// Makes the maze `options` (as ParseOptions accepts them) describe and
// writes what they ask for: the openings to `out`, the picture to its file.
// Problems go to `errors` as one English line, after `progress` is wiped.
// Returns the exit status: 0 done, 1 the maze or its picture could not be
// made or written, 2 a door that the shape does not have or a book the
// options make none of.
int Generate(const CliOptions& options, std::FILE* out, std::FILE* errors, ProgressLine& progress);

} // namespace cli
