/*
 * Allocates a raster's pixels as one block with no gaps between rows, turning down sizes that
 * cannot be addressed.
 */
#include "platform/raster/raster.h"

#include <limits>

namespace platform {

Raster::Raster(BigBlock block, std::int32_t width, std::int32_t height, int depth)
    : block_(std::move(block)), width_(width), height_(height), format_(depth) {}

std::optional<Raster> Raster::Create(std::int32_t width, std::int32_t height, int depth) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const auto pixelCount = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Matters where size_t has 32 bits: 40000 × 40000 pixels pass the limit of 1073741823, and
    // their byte count would wrap.
    if (pixelCount > std::numeric_limits<std::size_t>::max() / sizeof(Pixel)) return std::nullopt;
    BigBlock block = BigBlock::Allocate(static_cast<std::size_t>(pixelCount) * sizeof(Pixel));
    if (!block) return std::nullopt;
    return Raster(std::move(block), width, height, depth);
}

} // namespace platform
