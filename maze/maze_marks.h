#pragma once

#include <cstdint>
#include <span>

#include "maze/door.h"
#include "platform/raster/color.h"

namespace maze {

// What a picture may show over the maze itself: the doors in the outer wall
// and the solution. The default marks nothing, which leaves the picture as
// the maze alone.
struct MazeMarks {
    Doors doors;
    // The solution's cells in order from the entrance to the exit, each next
    // to the one before; empty for no solution. Not owned: it must outlive
    // the picture made with it.
    std::span<const std::int32_t> solution;
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
};

} // namespace maze
