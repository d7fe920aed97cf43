#pragma once

#include <cstdint>
#include <cstdio>

#include "bmpfile/rgba_rows.h"

namespace bmp {

// Reads the bitmap file `file` (a regular file, read from its start) into
// `rows`: headers of 12, 40, 52, 56, 108 or 124 bytes, 1, 4 and 8 bits a
// pixel through the colour table, 24 bits, and 16 and 32 bits with the
// default or the header's channel masks; rows bottom first or top first.
// A 32-bit picture whose alpha is zero everywhere is opaque (the byte is
// then padding, as most writers leave it). Memory is one row and the colour
// table. Fails with TooLarge when the picture has more than `maxPixels`
// pixels (checked from the header, before any row), Unsupported for
// run-length data and other layouts, Damaged when the pixel data does not
// lie wholly inside the file or the headers contradict themselves.
PictureRead ReadBitmap(std::FILE* file, std::int64_t maxPixels, RgbaRows& rows);

} // namespace bmp
