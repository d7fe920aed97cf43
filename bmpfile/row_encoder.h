#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/color.h"

namespace bmp {

// Turns rows of colour indices into bitmap rows of 1, 4, 8, 24 or 32 bits a
// pixel, exactly as extracting them from a raster of those colours would:
// the fixed palette's nearest entry at 8 bits and less, blue-green-red
// bytes (and a zero byte) above.
class RowEncoder {
public:
    // The order of a pixel's colour bytes above 8 bits a pixel: a bitmap's,
    // or red first as PNG has them.
    enum class Order { BlueFirst, RedFirst };

    // `colors` holds at most 256 entries.
    RowEncoder(std::span<const platform::Pixel> colors, int bits, Order order = Order::BlueFirst);

    // Writes one row of `width` pixels and its zero padding: RowBytes() bytes.
    void Encode(const std::uint8_t* indices, std::int32_t width, std::byte* out) const;

private:
    int bits_;
    std::array<std::uint32_t, 256> codes_{};  // palette index, or the pixel's bytes from the first up
};

} // namespace bmp
