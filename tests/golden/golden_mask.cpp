/*
 * Builds a whole 24-bit BMP in memory: Put writes the header numbers lowest byte first, then come
 * the pixel rows from the bottom up, with Dark choosing black or white for each pixel.
 */
#include "tests/golden/golden_mask.h"

#include <cstdint>

namespace golden {

namespace {

constexpr int kWidth = 32, kHeight = 24;
constexpr int kRowBytes = (kWidth * 3 + 3) & ~3;

bool Dark(int x, int y) {
    // Squared distance from (18, 12). The ring covers 16 to 120, so (22, 12) with 16 is dark,
    // while the centre with 0 and (29, 12) with 121 are light.
    const int d = (x - 18) * (x - 18) + (y - 12) * (y - 12);
    return (d >= 16 && d < 121) || (x < 6 && y < 5);
}

void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

} // namespace

std::string MaskBitmap() {
    constexpr std::uint32_t kPixelBytes = kRowBytes * kHeight, kHeaders = 14 + 40;
    std::string bytes = "BM";
    Put(bytes, kHeaders + kPixelBytes, 4);
    Put(bytes, 0, 4);
    Put(bytes, kHeaders, 4);
    for (const std::uint32_t field : {40u, std::uint32_t{kWidth}, std::uint32_t{kHeight}}) Put(bytes, field, 4);
    Put(bytes, 1, 2);   // planes
    Put(bytes, 24, 2);  // bits a pixel
    for (const std::uint32_t field : {0u, kPixelBytes, 2835u, 2835u, 0u, 0u}) Put(bytes, field, 4);
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) bytes.append(3, Dark(x, y) ? '\0' : '\xFF');
        bytes.append(kRowBytes - kWidth * 3, '\0');
    }
    return bytes;
}

} // namespace golden
