#include "pngfile/png_stream.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <vector>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/row_encoder.h"
#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"

namespace png {

namespace {

// Bands of about this many index bytes keep the memory small.
constexpr std::int64_t kBandBytes = 4 << 20;
// libpng hands over each chunk on its own; they are gathered into writes of this size.
constexpr std::size_t kWriteBytes = 1 << 20;

// What the libpng callbacks share with the writer. libpng reports its errors
// by longjmp, so everything that owns memory lives outside the jumped-over frame.
struct Output {
    const bmp::ByteSink* sink;
    std::vector<std::byte> pending;
    bool sinkFailed = false;
    bool outOfMemory = false;

    bool Flush() {
        if (!pending.empty() && !sinkFailed) sinkFailed = !(*sink)(pending);
        pending.clear();
        return !sinkFailed;
    }
};

void WriteData(png_structp png, png_bytep data, std::size_t length) {
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    // No exception may cross libpng's frames: it is caught here and turned
    // into libpng's own error jump once the handler is left.
    bool written = true;
    try {
        output->pending.insert(output->pending.end(), bytes, bytes + length);
        if (output->pending.size() >= kWriteBytes) written = output->Flush();
    } catch (const std::bad_alloc&) {
        output->outOfMemory = true;
        written = false;
    }
    if (!written) png_error(png, "the file could not be written");
}

void FlushData(png_structp) {}

// libpng's default handlers print to stderr, beside the caller's own
// message; the core prints nothing. An error's text is kept for the
// debugger and the jump back to Encode() taken as libpng's handler would.
struct ErrorText {
    char text[160] = {};
};

[[noreturn]] void RecordError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof error->text, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct Encoding {
    const platform::BandSource* source;
    const platform::RowProgress* progress;
    int bits;
    std::vector<png_color> palette;
    bmp::RowEncoder* encoder;
    std::vector<std::uint8_t>* indices;
    std::vector<std::byte>* row;
    std::int32_t rowsPerBand;
    bool cancelled = false;
};

void WriteHeader(png_structp png, png_infop info, const Encoding& encoding) {
    const auto width = static_cast<png_uint_32>(encoding.source->width());
    const auto height = static_cast<png_uint_32>(encoding.source->height());
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    if (encoding.bits <= 8) {
        png_set_IHDR(png, info, width, height, encoding.bits, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, encoding.palette.data(), static_cast<int>(encoding.palette.size()));
    } else {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    }
    // Maze pictures repeat whole rows between two lattice rows, which the Up
    // filter turns into zeros. With it, light compression is about three
    // times as fast as the defaults on a big maze for files under twice the
    // size (docs/performance.md).
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    // The row encoder's 24-bit rows are the bitmap's blue-green-red.
    if (encoding.bits > 8) png_set_bgr(png);
}

// Returns false when libpng failed; the caller then says why.
bool Encode(png_structp png, png_infop info, Encoding& encoding) {
    if (setjmp(png_jmpbuf(png))) return false;
    WriteHeader(png, info, encoding);
    const std::int32_t width = encoding.source->width(), height = encoding.source->height();
    for (std::int32_t top = 0; top < height; top += encoding.rowsPerBand) {
        const std::int32_t count = std::min(encoding.rowsPerBand, height - top);
        encoding.source->Produce(top, count, encoding.indices->data(), static_cast<std::size_t>(width));
        for (std::int32_t k = 0; k < count; ++k) {
            encoding.encoder->Encode(encoding.indices->data() + static_cast<std::size_t>(k) * width, width,
                                     encoding.row->data());
            png_write_row(png, reinterpret_cast<png_const_bytep>(encoding.row->data()));
        }
        if (*encoding.progress && !(*encoding.progress)(top + count, height)) {
            encoding.cancelled = true;
            return true;
        }
    }
    png_write_end(png, info);
    return true;
}

std::vector<png_color> PaletteOf(int bits) {
    std::vector<png_color> palette;
    for (platform::Pixel color : platform::PaletteForBits(bits))
        palette.push_back({png_byte((color >> 16) & 0xFF), png_byte((color >> 8) & 0xFF), png_byte(color & 0xFF)});
    return palette;
}

} // namespace

bmp::StreamResult StreamPng(const platform::BandSource& source, int displayDepth, const bmp::ByteSink& sink,
                            const platform::RowProgress& progress) {
    const std::int32_t width = source.width(), height = source.height();
    if (width < 1 || height < 1) return bmp::StreamResult::TooLarge;
    const int bits = std::min(bmp::BitsForDisplayDepth(displayDepth), 24);
    try {
        const auto rowsPerBand =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(kBandBytes / width, 1, height));
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(rowsPerBand));
        std::vector<std::byte> row(static_cast<std::size_t>(platform::RowBytes(width, bits)));
        bmp::RowEncoder encoder(source.colors(), bits);
        Output output{&sink, {}};
        output.pending.reserve(kWriteBytes + (64 << 10));
        Encoding encoding{&source, &progress, bits, bits <= 8 ? PaletteOf(bits) : std::vector<png_color>{},
                          &encoder, &indices, &row, rowsPerBand};

        ErrorText error;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RecordError, IgnoreWarning);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            png_destroy_write_struct(&png, nullptr);
            return bmp::StreamResult::OutOfMemory;
        }
        png_set_write_fn(png, &output, WriteData, FlushData);
        const bool encoded = Encode(png, info, encoding);
        png_destroy_write_struct(&png, &info);
        if (output.sinkFailed) return bmp::StreamResult::SinkFailed;
        if (output.outOfMemory) return bmp::StreamResult::OutOfMemory;
        if (!encoded) return bmp::StreamResult::TooLarge;
        if (encoding.cancelled) return bmp::StreamResult::Cancelled;
        return output.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace png
