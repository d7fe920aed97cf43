#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "maze/carved_maze.h"

namespace maze {

enum class CarveResult {
    Done,
    BadGrid,      // fewer than one column or row, or more cells than a signed 32-bit count
    OutOfMemory,  // the carving table could not be had
    Cancelled,    // the progress callback asked to stop
};

// Told how many cells have been entered so far out of all; returns false to
// stop the carving. Called about once per million cells, on the carving thread.
using CarveProgress = std::function<bool(std::int64_t entered, std::int64_t total)>;

// Told each wall as it is opened, in the algorithm's order; may be empty.
using OpeningSink = std::function<void(const WallOpening&)>;

struct CarveOutcome {
    CarveResult result = CarveResult::BadGrid;
    std::optional<CarvedMaze> maze;  // the carved maze when the result is Done
};

} // namespace maze
