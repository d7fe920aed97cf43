#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "maze/band_part.h"
#include "maze/maze_parameters.h"
#include "platform/raster/band_source.h"
#include "platform/raster/color.h"

namespace maze {

// The picture of a maze of any kind made a band of rows at a time: its
// size, its few colours and the index each is written as, and the making
// of whole rows or a part of each, written once. How the pixels of a band
// are drawn is the kind of grid's own rule (Draw): the square lattice's
// exact lines and strokes (MazeBands) or the strokes of the sides of any
// graph (shape::ShapeBands). A call for a band costs one call of the rule,
// never one a pixel.
class GridBands : public platform::BandSource {
public:
    enum Index : std::uint8_t { kBackground = 0, kWall = 1, kSolution = 2 };

    std::int32_t width() const final { return size_.width; }
    std::int32_t height() const final { return size_.height; }
    // The window's colour behind, black walls, and the solution's colour
    // when one is shown; each as a display of the picture's depth shows it,
    // so a picture holds the colours its raster would.
    std::span<const platform::Pixel> colors() const final { return {colors_, colorCount_}; }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const final;
    // Makes only the columns asked for, in time and memory of the part as
    // far as the rule can.
    void ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                        std::uint8_t* indices, std::size_t stride) const final;

protected:
    // `depth` is the display's, whose rounding the colours follow. Without
    // a solution colour the picture has two colours.
    GridBands(PictureSize size, platform::ColorRef windowColor, int depth,
              std::optional<platform::ColorRef> solutionColor);

    // Writes every pixel of `part`, which lies inside the picture. Safe to
    // call from several threads at once, as Produce is.
    virtual void Draw(const BandPart& part) const = 0;

private:
    PictureSize size_;
    platform::Pixel colors_[3] = {};
    std::size_t colorCount_ = 2;
};

} // namespace maze
