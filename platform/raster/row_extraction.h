#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/raster.h"

namespace platform {

// Bytes of one extracted row: B bits per pixel, padded to a multiple of 4.
std::int64_t RowBytes(std::int32_t width, int bits);

// Writes `palette` as a bitmap colour table: blue, green, red, 0 an entry.
void WriteColorTable(std::span<const Pixel> palette, std::byte* table);

// Writes the raster's rows into `rows` in the layout of an uncompressed
// device-independent bitmap of `bits` (1, 4, 8, 24 or 32) bits per pixel:
// bottom row first, RowBytes() bytes a row with zero padding; 24 and 32 bits
// as blue, green, red (and a zero byte); 8 bits and less as indices packed
// from the most significant bit. For 8 bits and less `colorTable` receives
// the 2^bits entries (blue, green, red, 0) the indices stand for.
// `rows` must hold RowBytes() × height bytes.
void ExtractRows(const Raster& raster, int bits, std::byte* colorTable, std::byte* rows);

} // namespace platform
