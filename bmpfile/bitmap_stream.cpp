#include "bmpfile/bitmap_stream.h"

#include <algorithm>
#include <array>
#include <future>
#include <new>
#include <optional>
#include <vector>

#include "bmpfile/bitmap_headers.h"
#include "bmpfile/row_encoder.h"
#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"

namespace bmp {

namespace {

// Bands of about this many bytes keep the writes large and the memory small.
constexpr std::int64_t kBandBytes = 4 << 20;

std::vector<std::byte> Headers(const BitmapLayout& layout) {
    std::vector<std::byte> bytes(static_cast<std::size_t>(layout.PixelOffset()));
    WriteFileHeader(layout, bytes.data());
    WriteInfoHeader(layout, bytes.data() + kFileHeaderBytes);
    if (layout.bitsPerPixel <= 8) {
        platform::WriteColorTable(platform::PaletteForBits(layout.bitsPerPixel),
                                  bytes.data() + kFileHeaderBytes + kInfoHeaderBytes);
    }
    return bytes;
}

// Makes the file's bands: band k holds the k-th group of rows counted from
// the bottom, in file order.
class BandEncoder {
public:
    BandEncoder(const platform::BandSource& source, const BitmapLayout& layout)
        : source_(source),
          layout_(layout),
          encoder_(source.colors(), layout.bitsPerPixel),
          rowsPerBand_(static_cast<std::int32_t>(std::clamp<std::int64_t>(
              std::min(kBandBytes / layout.rowBytes, kBandBytes / layout.width), 1, layout.height))),
          indices_(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(rowsPerBand_)) {}

    std::int32_t bandCount() const { return (layout_.height + rowsPerBand_ - 1) / rowsPerBand_; }
    std::size_t MaxBandBytes() const { return static_cast<std::size_t>(rowsPerBand_) * layout_.rowBytes; }

    // Encodes band k into `out` and returns its number of rows.
    std::int32_t Encode(std::int32_t k, std::byte* out) {
        const std::int32_t bottom = layout_.height - k * rowsPerBand_;
        const std::int32_t top = std::max(0, bottom - rowsPerBand_);
        const std::int32_t count = bottom - top;
        const auto width = static_cast<std::size_t>(layout_.width);
        source_.Produce(top, count, indices_.data(), width);
        for (std::int32_t row = count - 1; row >= 0; --row, out += layout_.rowBytes) {
            encoder_.Encode(indices_.data() + static_cast<std::size_t>(row) * width, layout_.width, out);
        }
        return count;
    }

private:
    const platform::BandSource& source_;
    BitmapLayout layout_;
    RowEncoder encoder_;
    std::int32_t rowsPerBand_;
    std::vector<std::uint8_t> indices_;
};

StreamResult StreamRows(BandEncoder& encoder, const BitmapLayout& layout, const ByteSink& sink,
                        const platform::RowProgress& progress) {
    std::array<std::vector<std::byte>, 2> buffers;
    for (auto& buffer : buffers) buffer.resize(encoder.MaxBandBytes());
    const std::int32_t bands = encoder.bandCount();
    std::future<std::int32_t> next =
        std::async(std::launch::async, &BandEncoder::Encode, &encoder, 0, buffers[0].data());
    std::int64_t rowsDone = 0;
    for (std::int32_t k = 0; k < bands; ++k) {
        const std::int32_t rows = next.get();
        if (k + 1 < bands) {
            next = std::async(std::launch::async, &BandEncoder::Encode, &encoder, k + 1, buffers[(k + 1) % 2].data());
        }
        const std::span<const std::byte> band(buffers[k % 2].data(), static_cast<std::size_t>(rows) * layout.rowBytes);
        if (!sink(band)) return StreamResult::SinkFailed;  // `next` finishes before it goes away
        rowsDone += rows;
        if (progress && !progress(rowsDone, layout.height)) return StreamResult::Cancelled;
    }
    return StreamResult::Written;
}

} // namespace

StreamResult StreamBitmap(const platform::BandSource& source, int displayDepth, const ByteSink& sink,
                          const platform::RowProgress& progress) {
    const std::optional<BitmapLayout> layout = LayoutFor(source.width(), source.height(), displayDepth);
    if (!layout) return StreamResult::TooLarge;
    try {
        BandEncoder encoder(source, *layout);
        if (!sink(Headers(*layout))) return StreamResult::SinkFailed;
        return StreamRows(encoder, *layout, sink, progress);
    } catch (const std::bad_alloc&) {
        return StreamResult::OutOfMemory;
    } catch (const std::system_error&) {
        return StreamResult::OutOfMemory;  // no thread could be started for the next band
    }
}

} // namespace bmp
