#pragma once

#include <cstdint>

#include "maze/carve/algorithm.h"

namespace docview {

// How a maze was made: what halvek-cli needs to make the same maze again.
struct MazeOrigin {
    maze::Algorithm algorithm = maze::Algorithm::Backtracker;
    std::uint32_t seed = 0;
    int braidPercent = 0;
};

} // namespace docview
