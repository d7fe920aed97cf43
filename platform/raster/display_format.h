#pragma once

#include <span>

#include "platform/raster/color.h"

namespace platform {

// What a display of a given depth (bits per pixel) can show. Rasters made
// for that display hold only such colours: deep displays show every colour,
// 15 and 16 bits round to 5-5-5 and 5-6-5 levels, and 8 bits or less pick
// the nearest entry of a fixed palette.
class DisplayFormat {
public:
    // Depths below 1 count as 1, depths above 32 as 32.
    explicit DisplayFormat(int depth);

    int depth() const { return depth_; }
    // The colour the display shows for `color`.
    Pixel Quantize(Pixel color) const;
    // The fixed palette of an 8-bit-or-less display; empty for deeper ones.
    std::span<const Pixel> palette() const { return palette_; }

private:
    int depth_;
    std::span<const Pixel> palette_;
};

// The fixed palettes: 2 entries (black, white), 16 (the classic colours) and
// 256 (those 16, a 6×6×6 colour cube and a grey ramp).
std::span<const Pixel> PaletteForBits(int bits);

// Index of the palette entry nearest to `color` (first one on a tie).
int NearestIndex(std::span<const Pixel> palette, Pixel color);

} // namespace platform
