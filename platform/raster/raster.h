#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/big_block.h"
#include "platform/raster/color.h"
#include "platform/raster/display_format.h"

namespace platform {

// A picture's pixels in the format of one display: width × height pixels,
// rows top to bottom, each pixel a 0x00RRGGBB word holding a colour that the
// display can show. Contents start undefined to callers (in fact zero).
class Raster {
public:
    // A raster for a display of `depth` bits per pixel; nothing when the
    // size is not positive or the memory cannot be had.
    static std::optional<Raster> Create(std::int32_t width, std::int32_t height, int depth);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    const DisplayFormat& format() const { return format_; }

    Pixel* Row(std::int32_t y) { return pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Pixel* Row(std::int32_t y) const {
        return pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    Pixel At(std::int32_t x, std::int32_t y) const { return Row(y)[x]; }
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

private:
    Raster(BigBlock block, std::int32_t width, std::int32_t height, int depth);
    Pixel* pixels() { return reinterpret_cast<Pixel*>(block_.data()); }
    const Pixel* pixels() const { return reinterpret_cast<const Pixel*>(block_.data()); }

    BigBlock block_;
    std::int32_t width_;
    std::int32_t height_;
    DisplayFormat format_;
};

} // namespace platform
