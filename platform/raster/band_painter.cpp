/*
 * Splits the picture into bands of 64 rows and paints alternate bands on two threads, the calling
 * one and a helper. Each thread has the source fill its own index buffer, then turns the indices
 * into pixels through the source's colours. No row belongs to both threads, so the raster needs no
 * lock; only the row count and the stop flag are atomic.
 */
#include "platform/raster/band_painter.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr std::int32_t kBandRows = 64;

struct SharedState {
    std::atomic<bool> stop = false;
    std::atomic<std::int64_t> rowsDone = 0;
};

// Paints bands first, first + step, first + 2 step, … of the picture; the
// thread given `progress` reports for all.
void PaintEvery(const BandSource& source, Raster& raster, std::int32_t first, std::int32_t step, SharedState& shared,
                const RowProgress* progress) {
    const std::int32_t width = raster.width(), height = raster.height();
    const std::span<const Pixel> colors = source.colors();
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * kBandRows);
    // 64 bits keep the step past the last band from overflowing when the height is near the 32-bit
    // limit.
    for (std::int64_t top = std::int64_t{first} * kBandRows; top < height && !shared.stop;
         top += std::int64_t{step} * kBandRows) {
        // The last band may be short: 150 rows make bands of 64, 64 and 22.
        const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(kBandRows, height - top));
        source.Produce(static_cast<std::int32_t>(top), count, indices.data(), static_cast<std::size_t>(width));
        for (std::int32_t k = 0; k < count; ++k) {
            const std::uint8_t* from = indices.data() + static_cast<std::size_t>(k) * width;
            Pixel* to = raster.Row(static_cast<std::int32_t>(top) + k);
            for (std::int32_t x = 0; x < width; ++x) to[x] = colors[from[x]];
        }
        shared.rowsDone += count;
        if (progress != nullptr && *progress && !(*progress)(shared.rowsDone, height)) shared.stop = true;
    }
}

} // namespace

bool PaintBands(const BandSource& source, Raster& raster, const RowProgress& progress) {
    SharedState shared;
    std::thread helper(PaintEvery, std::cref(source), std::ref(raster), 1, 2, std::ref(shared), nullptr);
    PaintEvery(source, raster, 0, 2, shared, &progress);
    // The helper holds references to `shared` on this stack frame, so it must end before the
    // return.
    helper.join();
    return !shared.stop;
}

} // namespace platform
