#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maze/maze_parameters.h"
#include "platform/raster/color.h"

namespace cli {

struct CliOptions {
    maze::MazeParameters parameters;
    std::optional<std::uint32_t> seed;  // none: the clock, as the window does
    int depth = 32;
    platform::ColorRef windowColor = platform::kWhite;
    std::optional<std::string> output;
    bool openings = false;
    bool quiet = false;  // no progress line
    bool help = false;
};

struct ParseResult {
    std::optional<CliOptions> options;
    std::string error;  // one line naming the bad option, when there are no options
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

} // namespace cli
