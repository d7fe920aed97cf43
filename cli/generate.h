#pragma once

#include <cstdio>

#include "cli/cli_options.h"

namespace cli {

// Makes the maze `options` (as ParseOptions accepts them) describe and
// writes what they ask for: the openings to `out`, the picture to its file.
// Problems go to `errors` as one English line; so does a progress line when
// `showsProgress` (see ShowsProgress()) and not --quiet. Returns the exit status: 0 done, 1 the
// maze or its picture could not be made or written.
int Generate(const CliOptions& options, std::FILE* out, std::FILE* errors, bool showsProgress);

} // namespace cli
