/*
 * Works out the sizes of an uncompressed bitmap from the picture's dimensions and the display's
 * depth, refusing pictures whose sizes would not fit signed 32-bit integers.
 */
#include "bmpfile/bitmap_layout.h"

#include <limits>

namespace bmp {

int BitsForDisplayDepth(int displayDepth) {
    if (displayDepth <= 1) return 1;
    if (displayDepth <= 4) return 4;
    if (displayDepth <= 8) return 8;
    if (displayDepth <= 24) return 24;
    return 32;
}

std::optional<BitmapLayout> LayoutFor(std::int32_t width, std::int32_t height, int displayDepth) {
    if (width <= 0 || height <= 0) return std::nullopt;
    BitmapLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitsPerPixel = BitsForDisplayDepth(displayDepth);
    layout.colorTableBytes = layout.bitsPerPixel <= 8 ? (1 << layout.bitsPerPixel) * 4 : 0;
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes. Widening the width first keeps the multiplication in 64 bits.
    const std::int64_t rowBytes = (std::int64_t{width} * layout.bitsPerPixel + 31) / 32 * 4;
    // Checked before multiplying: the product of two 31-bit sizes at 32
    // bits a pixel does not fit even 64 bits.
    if (rowBytes > std::numeric_limits<std::int32_t>::max() / height) return std::nullopt;
    const std::int64_t imageBytes = rowBytes * height;
    const std::int64_t fileBytes = kFileHeaderBytes + kInfoHeaderBytes + layout.colorTableBytes + imageBytes;
    if (fileBytes > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    layout.rowBytes = static_cast<std::int32_t>(rowBytes);
    layout.imageBytes = static_cast<std::int32_t>(imageBytes);
    return layout;
}

} // namespace bmp
