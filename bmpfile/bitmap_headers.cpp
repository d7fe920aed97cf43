/*
 * Writes the two headers field by field at fixed offsets. Put16 and Put32 split values by
 * shifting, so the byte order does not depend on the machine.
 */
#include "bmpfile/bitmap_headers.h"

#include <cstdint>
#include <cstring>

namespace bmp {

namespace {

// The low byte goes first: 0x4D42 is stored as 0x42, 0x4D, the letters B and M.
void Put16(std::byte* at, std::uint32_t value) {
    at[0] = std::byte(value & 0xFF);
    at[1] = std::byte((value >> 8) & 0xFF);
}
void Put32(std::byte* at, std::uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

} // namespace

void WriteFileHeader(const BitmapLayout& layout, std::byte* header) {
    Put16(header + 0, 0x4D42);  // "BM"
    Put32(header + 2, static_cast<std::uint32_t>(layout.FileBytes()));
    Put16(header + 6, 0);
    Put16(header + 8, 0);
    Put32(header + 10, static_cast<std::uint32_t>(layout.PixelOffset()));
}

void WriteInfoHeader(const BitmapLayout& layout, std::byte* header) {
    // Must come first: the fields not written below rely on it for their zeros.
    std::memset(header, 0, kInfoHeaderBytes);
    Put32(header + 0, kInfoHeaderBytes);
    Put32(header + 4, static_cast<std::uint32_t>(layout.width));
    Put32(header + 8, static_cast<std::uint32_t>(layout.height));
    Put16(header + 12, 1);
    Put16(header + 14, static_cast<std::uint32_t>(layout.bitsPerPixel));
}

} // namespace bmp
