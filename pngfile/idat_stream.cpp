#include "pngfile/idat_stream.h"

#include <algorithm>
#include <limits>

namespace png {

namespace {

constexpr png_byte kIdat[] = {'I', 'D', 'A', 'T'};
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;
// Data this small gets a smaller window, and a header that says so.
constexpr std::uint64_t kSmallImageBytes = 16384;
// zlib looks this far ahead of the window.
constexpr std::uint64_t kLookahead = 262;

// The window libpng asks zlib for: the smallest that holds all the data and
// zlib's lookahead.
int WindowBitsFor(std::uint64_t imageBytes) {
    int bits = kWindowBits;
    if (imageBytes <= kSmallImageBytes) {
        for (std::uint64_t half = 1u << (bits - 1); imageBytes + kLookahead <= half; half >>= 1) --bits;
    }
    return bits;
}

// The stream header's window size, brought down to what the data needs
// without the lookahead, as libpng writes it; the check bits follow.
void TightenHeader(png_byte* header, std::uint64_t imageBytes) {
    unsigned cmf = header[0];
    if (imageBytes > kSmallImageBytes || (cmf & 0x0F) != 8 || (cmf & 0xF0) > 0x70) return;
    unsigned info = cmf >> 4;
    std::uint64_t half = 1u << (info + 7);
    if (imageBytes > half) return;
    do {
        half >>= 1;
        --info;
    } while (info > 0 && imageBytes <= half);
    cmf = (cmf & 0x0F) | (info << 4);
    header[0] = static_cast<png_byte>(cmf);
    unsigned flags = header[1] & 0xE0;
    flags += 0x1F - ((cmf << 8) + flags) % 0x1F;
    header[1] = static_cast<png_byte>(flags);
}

} // namespace

IdatStream::IdatStream(std::uint64_t rowBytes, std::uint32_t height, int level)
    : imageBytes_(rowBytes < 32768 && height < 32768 ? (rowBytes + 1) * height : 0xFFFFFFFFu) {
    // The Up filter leaves rows of small differences, as zlib's filtered
    // strategy expects.
    started_ = deflateInit2(&stream_, level, Z_DEFLATED, WindowBitsFor(imageBytes_), kMemoryLevel, Z_FILTERED) == Z_OK;
    stream_.next_out = chunk_.data();
    stream_.avail_out = static_cast<uInt>(chunk_.size());
}

IdatStream::~IdatStream() {
    if (started_) deflateEnd(&stream_);
}

void IdatStream::Write(png_structp png, const std::byte* data, std::size_t size) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(data));
    while (size > 0) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
        stream_.avail_in = piece;
        size -= piece;
        while (stream_.avail_in > 0) {
            if (deflate(&stream_, Z_NO_FLUSH) != Z_OK) CompressionFailed(png);
            if (stream_.avail_out == 0) WriteChunk(png, chunk_.size());
        }
    }
}

void IdatStream::Finish(png_structp png) {
    for (;;) {
        const int result = deflate(&stream_, Z_FINISH);
        const bool full = stream_.avail_out == 0;
        if (result != Z_STREAM_END && (result != Z_OK || !full)) CompressionFailed(png);
        if (full) WriteChunk(png, chunk_.size());
        if (result == Z_STREAM_END) break;
    }
    const std::size_t rest = chunk_.size() - stream_.avail_out;
    if (rest > 0) WriteChunk(png, rest);
}

void IdatStream::WriteChunk(png_structp png, std::size_t size) {
    if (firstChunk_) TightenHeader(chunk_.data(), imageBytes_);
    firstChunk_ = false;
    png_write_chunk(png, kIdat, chunk_.data(), size);
    stream_.next_out = chunk_.data();
    stream_.avail_out = static_cast<uInt>(chunk_.size());
}

void IdatStream::CompressionFailed(png_structp png) {
    png_error(png, stream_.msg != nullptr ? stream_.msg : "the image data could not be compressed");
}

} // namespace png
