#pragma once

#include <cstdint>
#include <functional>

#include "platform/raster/band_source.h"
#include "platform/raster/raster.h"

namespace platform {

// Told how many rows are done out of all; returns false to stop.
using RowProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Paints the picture of `source` into `raster`, which must have its size,
// band by band on two threads. Returns false, with the raster partly
// painted, when `progress` asked to stop.
bool PaintBands(const BandSource& source, Raster& raster, const RowProgress& progress = {});

} // namespace platform
