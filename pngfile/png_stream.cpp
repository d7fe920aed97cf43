#include "pngfile/png_stream.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/row_encoder.h"
#include "pngfile/idat_stream.h"
#include "platform/raster/display_format.h"
#include "platform/raster/row_extraction.h"

namespace png {

namespace {

// Bands of about this many index bytes keep the memory small.
constexpr std::int64_t kBandBytes = 4 << 20;
// libpng hands over each chunk on its own; they are gathered into writes of this size.
constexpr std::size_t kWriteBytes = 1 << 20;
// Maze pictures repeat whole rows between two lattice rows, which the Up
// filter turns into zeros. With it, light compression is about three
// times as fast as the defaults on a big maze for files under twice the
// size (docs/performance.md).
constexpr int kCompressionLevel = 3;
constexpr std::byte kUpFilter{2};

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

// The write structure, released however the writing ends.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// Each byte of a row less the byte above it.
void FilterUp(const std::byte* row, const std::byte* above, std::byte* out, std::size_t bytes) {
    for (std::size_t k = 0; k < bytes; ++k)
        out[k] = std::byte(static_cast<unsigned char>(std::to_integer<unsigned>(row[k]) -
                                                      std::to_integer<unsigned>(above[k])));
}

// The picture's rows as the filtered lines of a PNG file: encoded from the
// colour indices, each byte less the one above it, and each row led by the
// Up filter's type byte. Rows up to `piecePixels` wide are made whole, a
// band at a time, keeping the row above; wider ones a piece at a time, each
// made with the same piece of the row above it, so that no whole row is held.
class FilteredRows {
public:
    FilteredRows(const platform::BandSource& source, int bits, std::int32_t piecePixels)
        : source_(source),
          width_(source.width()),
          height_(source.height()),
          bits_(bits),
          encoder_(source.colors(), bits, bmp::RowEncoder::Order::RedFirst),
          piecePixels_(std::min(width_, bmp::RowPiecePixels(piecePixels))),
          piecesPerRow_((width_ - 1) / piecePixels_ + 1),
          // In pieces, the indices hold a piece of a row and of the row above.
          rowsPerBand_(piecesPerRow_ > 1 ? 2
                                          : static_cast<std::int32_t>(
                                                std::clamp<std::int64_t>(kBandBytes / width_, 1, height_))),
          indices_(static_cast<std::size_t>(piecePixels_) * static_cast<std::size_t>(rowsPerBand_)),
          row_(static_cast<std::size_t>(platform::RowBytes(piecePixels_, bits))),
          above_(row_.size()),
          filtered_(1 + row_.size()) {
        filtered_[0] = kUpFilter;
    }

    std::int32_t height() const { return height_; }
    std::int32_t rowsPerBand() const { return rowsPerBand_; }
    std::int32_t piecesPerRow() const { return piecesPerRow_; }
    // Bytes of a PNG row of `pixels` pixels, without padding.
    std::size_t LineBytes(std::int64_t pixels) const { return static_cast<std::size_t>((pixels * bits_ + 7) / 8); }

    // Makes rows top .. top + count − 1 whole; rows are not cut into pieces.
    void MakeBand(std::int32_t top, std::int32_t count) {
        source_.Produce(top, count, indices_.data(), static_cast<std::size_t>(width_));
    }
    // Row k of the band made last, filtered, with its type byte. Rows must
    // be asked for in order from the top of the picture.
    std::span<const std::byte> FilteredRow(std::int32_t k) {
        encoder_.Encode(indices_.data() + static_cast<std::size_t>(k) * width_, width_, row_.data());
        FilterUp(row_.data(), above_.data(), filtered_.data() + 1, LineBytes(width_));
        row_.swap(above_);
        return {filtered_.data(), 1 + LineBytes(width_)};
    }
    // Piece p of row y, filtered; the row's first piece begins with its
    // type byte.
    std::span<const std::byte> FilteredPiece(std::int32_t y, std::int32_t p) {
        const std::int32_t left = p * piecePixels_, pixels = std::min(piecePixels_, width_ - left);
        const std::int32_t top = std::max(0, y - 1);
        const auto stride = static_cast<std::size_t>(pixels);
        source_.ProduceColumns(top, y - top + 1, left, pixels, indices_.data(), stride);
        const std::size_t bytes = LineBytes(pixels);
        if (y > 0 && std::memcmp(indices_.data(), indices_.data() + stride, stride) == 0) {
            // Most rows of a maze repeat the row above; each of their bytes filters to zero.
            std::memset(filtered_.data() + 1, 0, bytes);
        } else {
            if (y == 0) std::memset(above_.data(), 0, bytes);  // the first row is filtered against zeros
            else encoder_.Encode(indices_.data(), pixels, above_.data());
            encoder_.Encode(indices_.data() + (y == 0 ? 0 : stride), pixels, row_.data());
            FilterUp(row_.data(), above_.data(), filtered_.data() + 1, bytes);
        }
        return p == 0 ? std::span<const std::byte>(filtered_.data(), 1 + bytes)
                      : std::span<const std::byte>(filtered_.data() + 1, bytes);
    }

private:
    const platform::BandSource& source_;
    std::int32_t width_;
    std::int32_t height_;
    int bits_;
    bmp::RowEncoder encoder_;
    std::int32_t piecePixels_;
    std::int32_t piecesPerRow_;
    std::int32_t rowsPerBand_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::byte> row_;
    std::vector<std::byte> above_;  // zeros above the first row
    std::vector<std::byte> filtered_;
};

struct Encoding {
    const platform::BandSource* source;
    const platform::RowProgress* progress;
    int bits;
    std::vector<png_color> palette;
    FilteredRows* rows;
    IdatStream* idat;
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
    png_write_info(png, info);
}

void WriteLines(png_structp png, Encoding& encoding, std::span<const std::byte> lines) {
    encoding.idat->Write(png, lines.data(), lines.size());
}

bool Asked(Encoding& encoding, std::int64_t done, std::int64_t total) {
    if (*encoding.progress && !(*encoding.progress)(done, total)) encoding.cancelled = true;
    return !encoding.cancelled;
}

// The image data of whole rows, a band at a time; false when cancelled.
bool WriteWholeRows(png_structp png, Encoding& encoding) {
    FilteredRows& rows = *encoding.rows;
    for (std::int32_t top = 0; top < rows.height(); top += rows.rowsPerBand()) {
        const std::int32_t count = std::min(rows.rowsPerBand(), rows.height() - top);
        rows.MakeBand(top, count);
        for (std::int32_t k = 0; k < count; ++k) WriteLines(png, encoding, rows.FilteredRow(k));
        if (!Asked(encoding, top + count, rows.height())) return false;
    }
    return true;
}

// The image data of rows cut into pieces; false when cancelled.
bool WritePiecesOfRows(png_structp png, Encoding& encoding) {
    FilteredRows& rows = *encoding.rows;
    const std::int64_t pieces = rows.piecesPerRow();
    for (std::int32_t y = 0; y < rows.height(); ++y) {
        for (std::int32_t p = 0; p < pieces; ++p) {
            WriteLines(png, encoding, rows.FilteredPiece(y, p));
            if (!Asked(encoding, y * pieces + p + 1, rows.height() * pieces)) return false;
        }
    }
    return true;
}

// libpng writes the signature, the header and the palette; the image data
// goes through the IDAT stream. Returns false when libpng failed; the
// caller then says why.
bool Encode(png_structp png, png_infop info, Encoding& encoding) {
    if (setjmp(png_jmpbuf(png))) return false;
    WriteHeader(png, info, encoding);
    const bool whole = encoding.rows->piecesPerRow() == 1;
    if (!(whole ? WriteWholeRows(png, encoding) : WritePiecesOfRows(png, encoding))) return true;
    encoding.idat->Finish(png);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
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
                            const platform::RowProgress& progress, std::int32_t piecePixels) {
    const std::int32_t width = source.width(), height = source.height();
    if (width < 1 || height < 1) return bmp::StreamResult::TooLarge;
    const int bits = std::min(bmp::BitsForDisplayDepth(displayDepth), 24);
    try {
        FilteredRows rows(source, bits, piecePixels);
        IdatStream idat(rows.LineBytes(width), static_cast<std::uint32_t>(height), kCompressionLevel);
        if (!idat.ok()) return bmp::StreamResult::OutOfMemory;
        Output output{&sink, {}};
        output.pending.reserve(kWriteBytes + (64 << 10));
        Encoding encoding{&source, &progress, bits, bits <= 8 ? PaletteOf(bits) : std::vector<png_color>{}, &rows,
                          &idat};

        ErrorText error;
        PngWriter writer;
        writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RecordError, IgnoreWarning);
        writer.info = writer.png ? png_create_info_struct(writer.png) : nullptr;
        if (!writer.info) return bmp::StreamResult::OutOfMemory;
        png_set_write_fn(writer.png, &output, WriteData, FlushData);
        const bool encoded = Encode(writer.png, writer.info, encoding);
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
