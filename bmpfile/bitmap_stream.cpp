/*
 * Streams a bitmap file to a sink in file order. StreamBitmap computes the layout, sends the
 * headers, then hands a BandEncoder to StreamRows, which alternates two buffers: one band is
 * passed to the sink while a second thread fills the other. Encode works in one shared index
 * buffer, so its calls must not overlap; StreamRows collects each band before starting the next.
 */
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

// Makes the file's bands: groups of whole rows counted from the bottom, in
// file order, or where rows are cut into pieces, each row's pieces from
// the left, one band each.
class BandEncoder {
public:
    // Members are initialised in declaration order, so the piece and row counts must stay ahead of
    // indices_, which is sized from them. With a width of 100 and pieces of 32 pixels, (100 - 1) /
    // 32 + 1 gives 4 pieces, the last of 4 pixels; such rows go one to a band. Uncut rows are
    // limited by width as well as by encoded bytes, because indices_ takes a byte per pixel even
    // where the file packs several into one.
    BandEncoder(const platform::BandSource& source, const BitmapLayout& layout, std::int32_t piecePixels)
        : source_(source),
          layout_(layout),
          encoder_(source.colors(), layout.bitsPerPixel),
          piecePixels_(std::min(layout.width, RowPiecePixels(piecePixels))),
          piecesPerRow_((layout.width - 1) / piecePixels_ + 1),
          rowsPerBand_(piecesPerRow_ > 1 ? 1
                                         : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                               std::min(kBandBytes / layout.rowBytes, kBandBytes / layout.width), 1,
                                               layout.height))),
          indices_(static_cast<std::size_t>(piecePixels_) * static_cast<std::size_t>(rowsPerBand_)) {}

    std::int64_t bandCount() const { return std::int64_t{(layout_.height - 1) / rowsPerBand_ + 1} * piecesPerRow_; }
    std::size_t MaxBandBytes() const {
        return static_cast<std::size_t>(rowsPerBand_) *
               static_cast<std::size_t>(platform::RowBytes(piecePixels_, layout_.bitsPerPixel));
    }
    // The rows, or the pieces of rows, written once band k is.
    std::int64_t DoneAfter(std::int64_t k) const { return std::min((k + 1) * rowsPerBand_, ProgressTotal()); }
    std::int64_t ProgressTotal() const { return std::int64_t{layout_.height} * piecesPerRow_; }

    // Encodes band k into `out` and returns its number of bytes.
    std::size_t Encode(std::int64_t k, std::byte* out) {
        const auto group = static_cast<std::int32_t>(k / piecesPerRow_);
        // Bands count up from the last row: with 10 rows and 4 to a band they cover rows 6 to 9, 2
        // to 5, then 0 and 1, where the max cuts the band short.
        const std::int32_t bottom = layout_.height - group * rowsPerBand_;
        const std::int32_t top = std::max(0, bottom - rowsPerBand_);
        const std::int32_t count = bottom - top;
        const auto left = static_cast<std::int32_t>(k % piecesPerRow_) * piecePixels_;
        const std::int32_t pixels = std::min(piecePixels_, layout_.width - left);
        // Only the row's last piece has the padding.
        const auto bytes = static_cast<std::size_t>(platform::RowBytes(pixels, layout_.bitsPerPixel));
        source_.ProduceColumns(top, count, left, pixels, indices_.data(), static_cast<std::size_t>(pixels));
        // The index rows lie top first and tightly packed, so walking them backwards gives the
        // file's bottom-first order.
        for (std::int32_t row = count - 1; row >= 0; --row, out += bytes) {
            encoder_.Encode(indices_.data() + static_cast<std::size_t>(row) * pixels, pixels, out);
        }
        return static_cast<std::size_t>(count) * bytes;
    }

private:
    const platform::BandSource& source_;
    BitmapLayout layout_;
    RowEncoder encoder_;
    std::int32_t piecePixels_;
    std::int32_t piecesPerRow_;
    std::int32_t rowsPerBand_;
    std::vector<std::uint8_t> indices_;
};

StreamResult StreamRows(BandEncoder& encoder, const ByteSink& sink, const platform::RowProgress& progress) {
    // Declared before `next`, so that on an early return the future's destructor waits for the
    // encoder before the buffers it writes into are freed.
    std::array<std::vector<std::byte>, 2> buffers;
    for (auto& buffer : buffers) buffer.resize(encoder.MaxBandBytes());
    const std::int64_t bands = encoder.bandCount();
    std::future<std::size_t> next =
        std::async(std::launch::async, &BandEncoder::Encode, &encoder, std::int64_t{0}, buffers[0].data());
    for (std::int64_t k = 0; k < bands; ++k) {
        // Waits for band k and rethrows here whatever its thread threw, so that StreamBitmap's
        // handlers see it.
        const std::size_t bytes = next.get();
        if (k + 1 < bands) {
            // Band k + 1 goes to the buffer the sink is not reading; band k's encoding has ended,
            // so indices_ is free again.
            next = std::async(std::launch::async, &BandEncoder::Encode, &encoder, k + 1, buffers[(k + 1) % 2].data());
        }
        // On failure `next` finishes before it goes away.
        if (!sink({buffers[k % 2].data(), bytes})) return StreamResult::SinkFailed;
        if (progress && !progress(encoder.DoneAfter(k), encoder.ProgressTotal())) return StreamResult::Cancelled;
    }
    return StreamResult::Written;
}

} // namespace

// Rounds down to a multiple of 32: 100 becomes 96, while 10 would become 0 and is raised to 32.
std::int32_t RowPiecePixels(std::int32_t asked) { return std::max(asked / 32 * 32, 32); }

StreamResult StreamBitmap(const platform::BandSource& source, int displayDepth, const ByteSink& sink,
                          const platform::RowProgress& progress, std::int32_t piecePixels) {
    const std::optional<BitmapLayout> layout = LayoutFor(source.width(), source.height(), displayDepth);
    if (!layout) return StreamResult::TooLarge;
    try {
        BandEncoder encoder(source, *layout, piecePixels);
        if (!sink(Headers(*layout))) return StreamResult::SinkFailed;
        return StreamRows(encoder, sink, progress);
    } catch (const std::bad_alloc&) {
        return StreamResult::OutOfMemory;
    } catch (const std::system_error&) {
        return StreamResult::OutOfMemory;  // no thread could be started for the next band
    }
}

} // namespace bmp
