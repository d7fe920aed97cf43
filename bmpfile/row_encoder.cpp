#include "bmpfile/row_encoder.h"

#include <cstring>

#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"

namespace bmp {

RowEncoder::RowEncoder(std::span<const platform::Pixel> colors, int bits) : bits_(bits) {
    const std::span<const platform::Pixel> palette = platform::PaletteForBits(bits);
    for (std::size_t k = 0; k < colors.size() && k < codes_.size(); ++k) {
        codes_[k] = bits <= 8 ? static_cast<std::uint32_t>(platform::NearestIndex(palette, colors[k]))
                              : colors[k] & 0xFFFFFF;
    }
}

void RowEncoder::Encode(const std::uint8_t* indices, std::int32_t width, std::byte* out) const {
    const auto rowBytes = static_cast<std::size_t>(platform::RowBytes(width, bits_));
    std::byte* at = out;
    if (bits_ == 32) {
        for (std::int32_t x = 0; x < width; ++x, at += 4) {
            const std::uint32_t pixel = codes_[indices[x]];
            at[0] = std::byte(pixel & 0xFF);
            at[1] = std::byte((pixel >> 8) & 0xFF);
            at[2] = std::byte((pixel >> 16) & 0xFF);
            at[3] = std::byte{0};
        }
    } else if (bits_ == 24) {
        for (std::int32_t x = 0; x < width; ++x, at += 3) {
            const std::uint32_t pixel = codes_[indices[x]];
            at[0] = std::byte(pixel & 0xFF);
            at[1] = std::byte((pixel >> 8) & 0xFF);
            at[2] = std::byte((pixel >> 16) & 0xFF);
        }
    } else {
        // Indices packed from the most significant bit; a last byte's unused
        // low bits stay zero.
        const int perByte = 8 / bits_;
        for (std::int32_t x = 0; x < width; x += perByte) {
            unsigned packed = 0;
            for (int k = 0; k < perByte; ++k) {
                packed = (packed << bits_) | (x + k < width ? codes_[indices[x + k]] : 0u);
            }
            *at++ = std::byte(packed);
        }
    }
    std::memset(at, 0, rowBytes - static_cast<std::size_t>(at - out));
}

} // namespace bmp
