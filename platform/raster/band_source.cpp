/*
 * Gives the fallbacks for sources that make only whole rows: a range of columns is cut out of full
 * rows, and areas are left to the caller.
 */
#include "platform/raster/band_source.h"

#include <cstring>
#include <vector>

namespace platform {

void BandSource::ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                                std::uint8_t* indices, std::size_t stride) const {
    if (left == 0 && columns == width()) {
        Produce(top, count, indices, stride);
        return;
    }
    // Working a row at a time keeps this buffer at one picture width, whatever `count` is.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width()));
    for (std::int32_t k = 0; k < count; ++k, indices += stride) {
        Produce(top + k, 1, row.data(), row.size());
        std::memcpy(indices, row.data() + left, static_cast<std::size_t>(columns));
    }
}

bool BandSource::AreasOf(std::span<const double>, std::span<const double>, std::span<double>) const {
    return false;
}

} // namespace platform
