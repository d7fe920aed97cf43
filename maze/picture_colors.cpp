/*
 * Builds the picture's palette, passing each colour through the display format for the given
 * depth.
 */
#include "maze/picture_colors.h"

#include "platform/raster/display_format.h"

namespace maze {

PictureColors::PictureColors(platform::ColorRef windowColor, int depth,
                             std::optional<platform::ColorRef> solutionColor) {
    const platform::DisplayFormat format(depth);
    pixels_[kBackground] = format.Quantize(platform::PixelOf(windowColor));
    pixels_[kWall] = format.Quantize(platform::PixelOf(platform::kBlack));
    if (solutionColor) {
        pixels_[kSolution] = format.Quantize(platform::PixelOf(*solutionColor));
        // Otherwise the count stays 2 and colors() leaves out the unused third entry.
        count_ = 3;
    }
}

} // namespace maze
