#pragma once

#include <memory>
#include <vector>

#include "platform/raster/band_painter.h"
#include "platform/raster/band_source.h"
#include "platform/raster/raster.h"

namespace testing_support {

// The whole picture `bands` makes, for tests that read its pixels; null
// for no picture. The colours are those of the bands' display already.
inline std::unique_ptr<platform::Raster> PaintedPicture(const platform::BandSource* bands) {
    if (bands == nullptr) return nullptr;
    std::optional<platform::Raster> raster = platform::Raster::Create(bands->width(), bands->height(), 32);
    if (!raster || !platform::PaintBands(*bands, *raster)) return nullptr;
    return std::make_unique<platform::Raster>(std::move(*raster));
}

// The same picture's pixels row after row, to compare two pictures whole;
// empty for no picture.
inline std::vector<platform::Pixel> PaintedPixels(const platform::BandSource* bands) {
    const auto picture = PaintedPicture(bands);
    std::vector<platform::Pixel> pixels;
    if (picture == nullptr) return pixels;
    for (std::int32_t y = 0; y < picture->height(); ++y)
        pixels.insert(pixels.end(), picture->Row(y), picture->Row(y) + picture->width());
    return pixels;
}

} // namespace testing_support
