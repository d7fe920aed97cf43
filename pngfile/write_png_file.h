#pragma once

#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/band_source.h"

namespace png {

// Saves the picture of `source` at `path` as the PNG file StreamPng makes,
// with the same guarantees and results as WriteBitmapFile: the file is
// replaced whole and only once all of it is written, so on any failure or
// cancellation an existing file at `path` is left as it was.
bmp::WriteResult WritePngFile(const platform::BandSource& source, int displayDepth, const std::string& path,
                              const platform::RowProgress& progress = {});

} // namespace png
