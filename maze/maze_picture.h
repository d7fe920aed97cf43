#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "maze/carve/algorithm.h"
#include "maze/direction.h"
#include "maze/maze_parameters.h"
#include "platform/raster/color.h"
#include "platform/raster/surface.h"

namespace maze {

using SeedSource = std::function<std::uint32_t()>;
using OpeningObserver = std::function<void(const WallOpening&)>;

enum class DrawResult {
    Done,
    BadParameters,  // CheckParameters refuses them; nothing was drawn
    OutOfMemory,    // the carving tables could not be had; only the full grid was drawn
};

// Draws the maze of `parameters` into the raster selected in `surface`:
// fills the picture with `windowColor`, draws the full grid in black 15
// pixels in from the top and left, asks `seed` once for the carving seed,
// carves with `algorithm`, and erases each opened wall in `windowColor` the moment it is
// reported. `observer`, when given, sees every opening after its wall is
// erased. Drawing is clipped to the selected raster; the surface's pen is as
// it was afterwards.
DrawResult DrawMaze(platform::Surface& surface, const MazeParameters& parameters, platform::ColorRef windowColor,
                    const SeedSource& seed, const OpeningObserver& observer = {},
                    Algorithm algorithm = Algorithm::Backtracker);

// A maze drawn into a raster of its own, for callers that keep no surface.
struct MazePicture {
    std::optional<platform::Raster> raster;  // none when the picture's raster cannot be had
    DrawResult result = DrawResult::OutOfMemory;
};

// Makes a raster of the picture's size for a display of `depth` bits and
// draws the maze into it with DrawMaze. `parameters` must pass
// CheckParameters.
MazePicture MakeMazePicture(const MazeParameters& parameters, int depth, platform::ColorRef windowColor,
                            const SeedSource& seed, const OpeningObserver& observer = {},
                    Algorithm algorithm = Algorithm::Backtracker);

} // namespace maze
