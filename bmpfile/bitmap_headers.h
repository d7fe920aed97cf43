#pragma once

#include <cstddef>

#include "bmpfile/bitmap_layout.h"

namespace bmp {

// The 14-byte file header of `layout`, little-endian whatever the machine.
void WriteFileHeader(const BitmapLayout& layout, std::byte* header);

// The 40-byte info header of `layout`. Compression, image size, resolution
// and the colour counts are zero.
void WriteInfoHeader(const BitmapLayout& layout, std::byte* header);

} // namespace bmp
