#pragma once

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace png {

// The image data of a PNG file, compressed as it is handed over and
// written through libpng as IDAT chunks: the bytes libpng's own row writer
// makes of the same filtered rows at the same settings (compression level,
// zlib's filtered strategy, the window cut down for small images, chunks of
// PNG_ZBUF_SIZE bytes), while only a piece of a row need be held at a time.
class IdatStream {
public:
    // For `height` filtered rows of 1 + `rowBytes` bytes each.
    IdatStream(std::uint64_t rowBytes, std::uint32_t height, int level);
    ~IdatStream();
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    // False when zlib could not be started (it had no memory).
    bool ok() const { return started_; }

    // Compresses the next `size` bytes of the rows and writes the chunks
    // they fill to `png`. Fails through libpng's error jump, which happens
    // when the writing fails or zlib does; `png` has written its header.
    void Write(png_structp png, const std::byte* data, std::size_t size);
    // Ends the compressed data and writes its last chunk.
    void Finish(png_structp png);

private:
    void WriteChunk(png_structp png, std::size_t size);
    [[noreturn]] void CompressionFailed(png_structp png);

    z_stream stream_{};
    bool started_ = false;
    bool firstChunk_ = true;
    // The uncompressed size libpng judges the window by: exact only up to
    // 15-bit widths and heights, which is all that makes a difference.
    std::uint64_t imageBytes_;
    std::array<png_byte, PNG_ZBUF_SIZE> chunk_{};
};

} // namespace png
