/*
 * Precomputes one code per colour, so that encoding a row is a table lookup per pixel followed by
 * packing. The constructor settles the depth and byte order in codes_, which Encode then only
 * reads. Above 8 bits a code's low byte is written first; at 8 bits or less the codes are palette
 * indices packed into bytes.
 */
#include "bmpfile/row_encoder.h"

#include <cstring>

#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"

namespace bmp {

RowEncoder::RowEncoder(std::span<const platform::Pixel> colors, int bits, Order order) : bits_(bits) {
    const std::span<const platform::Pixel> palette = platform::PaletteForBits(bits);
    for (std::size_t k = 0; k < colors.size() && k < codes_.size(); ++k) {
        // Codes are written low byte first, so red-first order swaps the ends: 0x112233 becomes
        // 0x332211 and comes out as 0x11, 0x22, 0x33.
        const std::uint32_t color = colors[k];
        if (bits <= 8) codes_[k] = static_cast<std::uint32_t>(platform::NearestIndex(palette, color));
        else if (order == Order::BlueFirst) codes_[k] = color & 0xFFFFFF;
        else codes_[k] = (color >> 16 & 0xFF) | (color & 0xFF00) | (color & 0xFF) << 16;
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
        // At 4 bits, 3 pixels give two bytes, the second with its low half zero; indices past the
        // width are never read.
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
