/*
 * Maps colours to those a display of a given depth can show. The constructor settles on a palette
 * or none, and Quantize then takes the nearest palette entry, rounds each channel or passes the
 * colour through. The palettes are compile-time constants, so spans of them stay valid while the
 * program runs.
 */
#include "platform/raster/display_format.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array<Pixel, 2> kMono = {0x000000, 0xFFFFFF};

constexpr std::array<Pixel, 16> kClassic = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr std::array<Pixel, 256> MakeFull() {
    std::array<Pixel, 256> table{};
    std::size_t at = 0;
    for (Pixel classic : kClassic) table[at++] = classic;
    // Six levels a channel, 0 to 255 in steps of 51, put colour (r, g, b) at 16 + 36r + 6g + b;
    // full red lands at 196.
    for (Pixel r = 0; r < 6; ++r)
        for (Pixel g = 0; g < 6; ++g)
            for (Pixel b = 0; b < 6; ++b) table[at++] = (r * 51 << 16) | (g * 51 << 8) | (b * 51);
    // 256 − 16 − 216 leaves 24 greys, from 8 to 238 in steps of 10.
    for (Pixel grey = 0; at < table.size(); ++grey) {
        const Pixel level = 8 + grey * 10;
        table[at++] = (level << 16) | (level << 8) | level;
    }
    return table;
}
constexpr std::array<Pixel, 256> kFull = MakeFull();

int DistanceSquared(Pixel a, Pixel b) {
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Rounds to the nearest level of `bits` bits, then repeats its high bits below so that full
// intensity stays 255. With 5 bits, 200 becomes level 24, then 192 | 6 = 198. The last shift needs
// `bits` to be at least 4.
Pixel Round(Pixel channel, int bits) {
    const Pixel level = (channel * ((1u << bits) - 1) + 127) / 255;
    return (level << (8 - bits)) | (level >> (2 * bits - 8));
}

} // namespace

std::span<const Pixel> PaletteForBits(int bits) {
    if (bits <= 1) return kMono;
    if (bits <= 4) return kClassic;
    return kFull;
}

int NearestIndex(std::span<const Pixel> palette, Pixel color) {
    int best = 0;
    // The palette must not be empty, as its first entry is read unasked.
    int bestDistance = DistanceSquared(palette[0], color);
    for (std::size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const int distance = DistanceSquared(palette[i], color);
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

DisplayFormat::DisplayFormat(int depth) : depth_(std::clamp(depth, 1, 32)) {
    if (depth_ <= 8) palette_ = PaletteForBits(depth_);
}

Pixel DisplayFormat::Quantize(Pixel color) const {
    color &= 0xFFFFFF;
    if (!palette_.empty()) return palette_[NearestIndex(palette_, color)];
    if (depth_ > 16) return color;
    // Depths 9 to 15 all round as 5-5-5.
    const int greenBits = depth_ == 16 ? 6 : 5;
    return (Round((color >> 16) & 0xFF, 5) << 16) | (Round((color >> 8) & 0xFF, greenBits) << 8) |
           Round(color & 0xFF, 5);
}

} // namespace platform
