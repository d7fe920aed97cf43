/*
 * Turns a raster into the bytes of an uncompressed bitmap, from the last row to the first.
 * ExtractRows picks a row writer by bit count: 24 and 32 bits copy the channels, fewer bits look
 * each pixel up in the palette and pack the indices. The lookup cache lives for the whole call, so
 * colours found in one row serve the next.
 */
#include "platform/raster/row_extraction.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "platform/raster/display_format.h"

namespace platform {

namespace {

// Pictures hold very few colours, so each colour's palette index is looked
// up once and kept in a small direct-mapped table.
class IndexCache {
public:
    explicit IndexCache(std::span<const Pixel> palette) : palette_(palette) {}
    unsigned IndexOf(Pixel pixel) {
        // Folding the higher bits in lets colours that differ only in green or red reach different
        // slots. Two colours that share a slot evict each other, which costs a new search but
        // never gives a wrong index.
        Slot& slot = slots_[(pixel ^ (pixel >> 7) ^ (pixel >> 15)) % kSlots];
        if (!slot.filled || slot.pixel != pixel) {
            slot = {pixel, static_cast<unsigned>(NearestIndex(palette_, pixel)), true};
        }
        return slot.index;
    }

private:
    struct Slot {
        Pixel pixel = 0;
        unsigned index = 0;
        // Tells an empty slot from one that holds black, whose pixel value is 0 as well.
        bool filled = false;
    };
    static constexpr std::size_t kSlots = 64;
    std::span<const Pixel> palette_;
    std::array<Slot, kSlots> slots_{};
};

void PackIndexedRow(const Pixel* source, std::int32_t width, int bits, IndexCache& cache, std::byte* out) {
    // `bits` must divide 8, so that no index straddles two bytes.
    const int perByte = 8 / bits;
    for (std::int32_t x = 0; x < width; x += perByte) {
        unsigned packed = 0;
        for (int k = 0; k < perByte; ++k) {
            // Past the row's end index 0 fills the byte, and the source is not read: 10 pixels of
            // 1 bit leave six zero bits in the second byte.
            const unsigned index = x + k < width ? cache.IndexOf(source[x + k]) : 0;
            packed = (packed << bits) | index;
        }
        *out++ = std::byte(packed);
    }
}

void Row24(const Pixel* source, std::int32_t width, std::byte* out) {
    for (std::int32_t x = 0; x < width; ++x) {
        const Pixel pixel = source[x];
        out[0] = std::byte(pixel & 0xFF);
        out[1] = std::byte((pixel >> 8) & 0xFF);
        out[2] = std::byte((pixel >> 16) & 0xFF);
        out += 3;
    }
}

void Row32(const Pixel* source, std::int32_t width, std::byte* out) {
    // A little-endian word 0x00RRGGBB already lies in memory as blue, green, red, zero.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, source, static_cast<std::size_t>(width) * 4);
    } else {
        for (std::int32_t x = 0; x < width; ++x) {
            const Pixel pixel = source[x] & 0xFFFFFF;
            for (int byte = 0; byte < 4; ++byte) *out++ = std::byte((pixel >> (8 * byte)) & 0xFF);
        }
    }
}

} // namespace

void WriteColorTable(std::span<const Pixel> palette, std::byte* table) {
    for (Pixel entry : palette) {
        *table++ = std::byte(entry & 0xFF);
        *table++ = std::byte((entry >> 8) & 0xFF);
        *table++ = std::byte((entry >> 16) & 0xFF);
        *table++ = std::byte{0};
    }
}

// Rounds up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, so 8 words or 32 bytes.
std::int64_t RowBytes(std::int32_t width, int bits) { return (std::int64_t{width} * bits + 31) / 32 * 4; }

void ExtractRows(const Raster& raster, int bits, std::byte* colorTable, std::byte* rows) {
    const std::int32_t width = raster.width();
    const auto stride = static_cast<std::size_t>(RowBytes(width, bits));
    // The bytes the row writer fills, 30 of the 32 for 10 pixels of 24 bits; the rest is padding
    // to be zeroed.
    const auto used = static_cast<std::size_t>((std::int64_t{width} * bits + 7) / 8);
    std::span<const Pixel> palette;
    if (bits <= 8) {
        palette = PaletteForBits(bits);
        WriteColorTable(palette, colorTable);
    }
    // At 24 and 32 bits the palette is empty and the cache goes unused.
    IndexCache cache(palette);
    for (std::int32_t y = raster.height() - 1; y >= 0; --y, rows += stride) {
        const Pixel* source = raster.Row(y);
        if (bits == 32) Row32(source, width, rows);
        else if (bits == 24) Row24(source, width, rows);
        else PackIndexedRow(source, width, bits, cache, rows);
        std::memset(rows + used, 0, stride - used);
    }
}

} // namespace platform
