/*
 * Judges from the headers alone whether a bitmap's pixel data lies inside the given bytes.
 * ReadLayout reduces either header form to one PixelLayout, and PixelDataFits weighs that against
 * the bytes left after the data offset. ReadLe checks no bounds, so each size check must come
 * before the reads it covers.
 */
#include "platform/user_images/bmp_extent.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// The little-endian number of `size` bytes at `offset`; the caller has
// checked that they lie inside `bytes`.
std::uint32_t ReadLe(const QByteArray& bytes, qsizetype offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// Sizes are non-negative; `dataSize` matters only for run-length data.
struct PixelLayout {
    std::int64_t width;
    std::int64_t height;
    std::uint32_t bitCount;
    std::uint32_t compression;
    std::uint32_t dataSize;
};

std::optional<PixelLayout> ReadLayout(const QByteArray& bytes) {
    if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t headerSize = ReadLe(bytes, kFileHeaderBytes, 4);
    if (headerSize == kCoreHeaderBytes && bytes.size() >= kFileHeaderBytes + kCoreHeaderBytes) {
        return PixelLayout{ReadLe(bytes, 18, 2), ReadLe(bytes, 20, 2), ReadLe(bytes, 24, 2), kRgb, 0};
    }
    if (headerSize < kInfoHeaderBytes || bytes.size() < kFileHeaderBytes + kInfoHeaderBytes) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(ReadLe(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(ReadLe(bytes, 22, 4));
    // Widened before abs, because negating the lowest 32-bit value would overflow.
    return PixelLayout{std::abs(std::int64_t{width}), std::abs(std::int64_t{height}),
                       ReadLe(bytes, 28, 2), ReadLe(bytes, 30, 4), ReadLe(bytes, 34, 4)};
}

// Whether the pixel data of `layout` fits in `available` bytes. The products
// of the header's 32-bit fields are never formed where they could overflow.
bool PixelDataFits(const PixelLayout& layout, std::int64_t available) {
    switch (layout.compression) {
    case kRgb:
    case kBitFields:
    case kAlphaBitFields: {
        // Rows are padded to four bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
        const std::int64_t stride = (layout.width * layout.bitCount + 31) / 32 * 4;
        // Dividing avoids the product: with 100 bytes and 16 rows, 100 / 16 = 6 refuses a stride
        // of 8. Zero height must be caught first.
        return layout.height == 0 || stride <= available / layout.height;
    }
    case kRle8:
    case kRle4:
        // Run-length size can't be derived from the dimensions, so an unstated (zero) size is
        // refused.
        return layout.dataSize != 0 && layout.dataSize <= available;
    default:
        return false;
    }
}

} // namespace

bool HoldsWholePixelData(const QByteArray& bytes) {
    const std::optional<PixelLayout> layout = ReadLayout(bytes);
    if (!layout) {
        return false;
    }
    const std::int64_t offset = ReadLe(bytes, 10, 4);
    // The offset test comes first, so the remainder is never negative.
    return offset <= bytes.size() && PixelDataFits(*layout, bytes.size() - offset);
}

} // namespace platform
