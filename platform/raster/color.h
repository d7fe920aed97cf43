#pragma once

#include <cstdint>

namespace platform {

// A colour as the drawing calls take it: 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}
constexpr std::uint8_t RedOf(ColorRef color) { return color & 0xFF; }
constexpr std::uint8_t GreenOf(ColorRef color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(ColorRef color) { return (color >> 16) & 0xFF; }

// A raster pixel: 0x00RRGGBB, the order of a 32-bit bitmap row in memory.
using Pixel = std::uint32_t;

constexpr Pixel PixelOf(ColorRef color) {
    return (Pixel{RedOf(color)} << 16) | (Pixel{GreenOf(color)} << 8) | BlueOf(color);
}
constexpr ColorRef ColorOf(Pixel pixel) {
    return Rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

} // namespace platform
