/*
 * Sets up the few colours of a maze picture and turns both requests for pixels into one Draw call
 * over a BandPart, whole rows being the part from column 0 to the width.
 */
#include "maze/grid_bands.h"

#include "platform/raster/display_format.h"

namespace maze {

GridBands::GridBands(PictureSize size, platform::ColorRef windowColor, int depth,
                     std::optional<platform::ColorRef> solutionColor)
    : size_(size) {
    const platform::DisplayFormat format(depth);
    colors_[kBackground] = format.Quantize(platform::PixelOf(windowColor));
    colors_[kWall] = format.Quantize(platform::PixelOf(platform::kBlack));
    // Without it colorCount_ stays 2, and colors() leaves the third entry out.
    if (solutionColor) {
        colors_[kSolution] = format.Quantize(platform::PixelOf(*solutionColor));
        colorCount_ = 3;
    }
}

void GridBands::Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const {
    Draw(BandPart{indices, stride, top, count, 0, size_.width});
}

void GridBands::ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                               std::uint8_t* indices, std::size_t stride) const {
    // The right edge is added in 64 bits, so it cannot overflow.
    Draw(BandPart{indices, stride, top, count, left, std::int64_t{left} + columns});
}

} // namespace maze
