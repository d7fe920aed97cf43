#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/raster/color.h"

namespace maze {

// The few colours a maze's picture is made of, by the index its bands
// write: the window's colour behind, black walls, and the solution's
// colour when one is shown; each as a display of the picture's depth
// shows it, so a picture holds the colours its raster would.
class PictureColors {
public:
    enum Index : std::uint8_t { kBackground = 0, kWall = 1, kSolution = 2 };

    PictureColors() = default;
    // Without a solution colour the picture has two colours.
    PictureColors(platform::ColorRef windowColor, int depth, std::optional<platform::ColorRef> solutionColor);

    std::span<const platform::Pixel> colors() const { return {pixels_, count_}; }

private:
    platform::Pixel pixels_[3] = {};
    std::size_t count_ = 2;
};

} // namespace maze
