#pragma once

#include <cstdint>

#include "bmpfile/bitmap_stream.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/band_source.h"

namespace png {

// Writes the PNG file of `source` to `sink` in order, a band of rows at a
// time, so no whole picture is ever held. The pixels are those of the
// bitmap file StreamBitmap writes for a display of `displayDepth` bits:
// 8-bit RGB where the bitmap has 24 or 32 bits a pixel, and where it has
// 8, 4 or 1 a palette image of that bit depth holding the bitmap's fixed
// colour table. Rows wider than bmp::RowPiecePixels(piecePixels) are made,
// filtered and compressed a piece at a time, so memory does not grow with
// the width either; the file is the same whatever the pieces. `progress`
// sees the rows written so far out of all, or, when rows are cut into
// pieces, the pieces of rows. Results as StreamBitmap's; TooLarge when the
// format or the encoder cannot take the picture's size.
bmp::StreamResult StreamPng(const platform::BandSource& source, int displayDepth, const bmp::ByteSink& sink,
                            const platform::RowProgress& progress = {},
                            std::int32_t piecePixels = bmp::kRowPiecePixels);

} // namespace png
