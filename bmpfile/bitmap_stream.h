#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "platform/raster/band_painter.h"
#include "platform/raster/band_source.h"

namespace bmp {

// Takes the next piece of the file; false when it could not be written.
using ByteSink = std::function<bool(std::span<const std::byte>)>;

enum class StreamResult {
    Written,
    TooLarge,     // the file would not fit the format's signed 32-bit sizes
    OutOfMemory,  // no memory for a band
    SinkFailed,   // the sink refused a piece
    Cancelled,    // the progress callback asked to stop
};

// Writes the uncompressed bitmap file of `source`, at the depth a display
// of `displayDepth` bits gives, to `sink` in order: the headers and the
// colour table, then the rows bottom first, a band at a time. The next band
// is made and encoded on a second thread while one is written, and only two
// bands are ever held. `progress` sees the rows written so far.
StreamResult StreamBitmap(const platform::BandSource& source, int displayDepth, const ByteSink& sink,
                          const platform::RowProgress& progress = {});

} // namespace bmp
