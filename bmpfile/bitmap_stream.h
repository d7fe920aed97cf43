#pragma once

#include <cstddef>
#include <cstdint>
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

// Rows wider than this many pixels are made, encoded and written a piece
// of a row at a time, so that the memory a file takes does not grow with
// its width.
constexpr std::int32_t kRowPiecePixels = 1 << 20;

// The pieces rows are cut into when pieces of `asked` pixels are asked for:
// a multiple of 32 pixels, at least 32, so that at any depth every piece but
// a row's last fills whole 4-byte words.
std::int32_t RowPiecePixels(std::int32_t asked);

// Writes the uncompressed bitmap file of `source`, at the depth a display
// of `displayDepth` bits gives, to `sink` in order: the headers and the
// colour table, then the rows bottom first, a band at a time. The next band
// is made and encoded on a second thread while one is written, and only two
// bands are ever held. Rows wider than RowPiecePixels(piecePixels) make a
// band of each piece of a row; the file is the same whatever the pieces.
// `progress` sees the rows written so far out of all, or, when rows are cut
// into pieces, the pieces of rows.
StreamResult StreamBitmap(const platform::BandSource& source, int displayDepth, const ByteSink& sink,
                          const platform::RowProgress& progress = {}, std::int32_t piecePixels = kRowPiecePixels);

} // namespace bmp
