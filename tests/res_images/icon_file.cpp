/*
 * Decodes an icon's directory and its bitmap images straight from the bytes. The constructor fills
 * the entry list once, and the other methods take one of those entries and work out positions from
 * its offset. Pixel and mask lookups both build on colourRow, which in turn needs the palette
 * size.
 */
#include "icon_file.h"

#include <utility>

#include "resource_bytes.h"

namespace {

// One byte ends at 255, so the largest side is written as 0.
int Side(std::uint32_t byte) { return byte == 0 ? 256 : static_cast<int>(byte); }

} // namespace

IconFile::IconFile(QByteArray bytes) : bytes_(std::move(bytes)) {
    const std::uint32_t count = U16(bytes_, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entry 2 starts at 6 + 16 * 2 = 38.
        const qsizetype at = kHeaderBytes + kEntryBytes * i;
        entries_.push_back({Side(U8(bytes_, at)), Side(U8(bytes_, at + 1)), static_cast<int>(U8(bytes_, at + 2)),
                            static_cast<int>(U16(bytes_, at + 4)), static_cast<int>(U16(bytes_, at + 6)),
                            U32(bytes_, at + 8), U32(bytes_, at + 12)});
    }
}

std::uint32_t IconFile::reserved() const { return U16(bytes_, 0); }

std::uint32_t IconFile::type() const { return U16(bytes_, 2); }

QByteArray IconFile::imageBytes(const Entry& entry) const { return bytes_.mid(entry.offset, entry.bytes); }

int IconFile::paletteEntries(const Entry& entry) const {
    const std::uint32_t used = U32(bytes_, entry.offset + 32);
    // Zero means a full palette for the depth: 16 colours at 4 bits, none at 32.
    if (used != 0)
        return static_cast<int>(used);
    return entry.bitsPerPixel <= 8 ? 1 << entry.bitsPerPixel : 0;
}

qsizetype IconFile::colourRow(const Entry& entry, int y) const {
    const qsizetype bits = entry.offset + kInfoHeaderBytes + 4 * paletteEntries(entry);
    // Row 0 is stored last. A 16-pixel image at 4 bits has its rows from 40 + 64 = 104, and row 0
    // at 104 + 8 * 15 = 224.
    return bits + DibStride(entry.width, entry.bitsPerPixel) * (entry.height - 1 - y);
}

std::uint32_t IconFile::colourBits(const Entry& entry, int x, int y) const {
    const qsizetype row = colourRow(entry, y);
    switch (entry.bitsPerPixel) {
    case 4: {
        const std::uint32_t pair = U8(bytes_, row + x / 2);
        // The left pixel is the high half: 0x3A gives 3, then 10.
        return x % 2 == 0 ? pair >> 4 : pair & 0xF;
    }
    case 8:
        return U8(bytes_, row + x);
    case 32:
        return U32(bytes_, row + 4 * x);
    default:
        return 0;
    }
}

QRgb IconFile::paletteColour(const Entry& entry, std::uint32_t index) const {
    const qsizetype at = entry.offset + kInfoHeaderBytes + 4 * index;
    // Palette entries are stored blue, green, red.
    return qRgb(U8(bytes_, at + 2), U8(bytes_, at + 1), U8(bytes_, at));
}

bool IconFile::maskHides(const Entry& entry, int x, int y) const {
    // The mask follows the colour rows and is stored bottom-up like them.
    const qsizetype mask = colourRow(entry, 0) + DibStride(entry.width, entry.bitsPerPixel);
    const qsizetype row = mask + DibStride(entry.width, 1) * (entry.height - 1 - y);
    // The leftmost pixel is the top bit: x = 10 reads byte 1, shifted by 5.
    return (U8(bytes_, row + x / 8) >> (7 - x % 8)) & 1;
}

std::uint32_t IconFile::expectedDibBytes(const Entry& entry) const {
    // For 16 pixels at 4 bits: 40 + 64 + (8 + 4) * 16 = 296.
    return kInfoHeaderBytes + 4 * paletteEntries(entry) +
           (DibStride(entry.width, entry.bitsPerPixel) + DibStride(entry.width, 1)) * entry.height;
}
