#pragma once

#include <cstdint>
#include <cstdio>

#include "bmpfile/rgba_rows.h"

namespace png {

// Reads the PNG file `file` (a regular file, read from its start) into
// `rows` as 8-bit RGBA, whatever its colour type and depth: palettes and
// transparency keys become alpha, 16-bit samples keep their high byte.
// Interlaced pictures are handed over pass by pass. Only the chunks that
// make the picture are read; every other chunk is skipped unread, so no
// declared length is ever allocated. Memory is a few rows. Fails with
// TooLarge when the picture has more than `maxPixels` pixels (from its
// header, before any row), Damaged for a broken chunk, a checksum that does
// not match, image data that is short or goes on past the picture, or a
// file that ends early.
bmp::PictureRead ReadPng(std::FILE* file, std::int64_t maxPixels, bmp::RgbaRows& rows);

} // namespace png
