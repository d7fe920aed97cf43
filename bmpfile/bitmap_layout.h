#pragma once

#include <cstdint>
#include <optional>

namespace bmp {

constexpr std::int32_t kFileHeaderBytes = 14;
constexpr std::int32_t kInfoHeaderBytes = 40;

// Bits per pixel of the file for a display of `displayDepth` bits: 1, 4, 8,
// 24 (also for 15- and 16-bit displays) or 32 (also above 32).
int BitsForDisplayDepth(int displayDepth);

// The sizes of one bitmap file, all fitting a signed 32-bit integer.
struct BitmapLayout {
    std::int32_t width = 0;            // W
    std::int32_t height = 0;           // H
    int bitsPerPixel = 0;              // B
    std::int32_t colorTableBytes = 0;  // T: 2^B × 4 for B ≤ 8, else 0
    std::int32_t rowBytes = 0;         // R: ((W × B + 31) / 32) × 4
    std::int32_t imageBytes = 0;       // I: R × H

    std::int32_t PixelOffset() const { return kFileHeaderBytes + kInfoHeaderBytes + colorTableBytes; }
    std::int32_t FileBytes() const { return PixelOffset() + imageBytes; }
    std::int32_t BlockBytes() const { return kInfoHeaderBytes + colorTableBytes + imageBytes; }
};

// The layout of a W × H picture saved from a display of `displayDepth` bits;
// nothing when W or H is not positive or the file would exceed 2^31 − 1 bytes.
std::optional<BitmapLayout> LayoutFor(std::int32_t width, std::int32_t height, int displayDepth);

} // namespace bmp
