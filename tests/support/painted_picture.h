#pragma once

#include <memory>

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

} // namespace testing_support
