/*
 * Decodes uncompressed bitmaps into RGBA rows. ReadBitmap first has ReadLayout parse and check the
 * headers, masks and colour table into a Layout, then walks the pixel rows once or, when there is
 * an alpha mask, twice: FindAlpha looks for a non-zero alpha, and a second pass decodes each row
 * and hands it over. The checking helpers return an empty optional on success and a filled
 * PictureRead on failure, which callers pass straight up. The header parts are read in sequence,
 * so the masks must be read before the palette and both right after the header.
 */
#include "bmpfile/read_bitmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace bmp {

namespace {

constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::array<std::uint32_t, 6> kHeaderSizes{kCoreHeaderBytes, 40, 52, 56, 108, 124};
enum Compression : std::uint32_t { kRgb = 0, kBitFields = 3, kAlphaBitFields = 6 };
enum ChannelIndex { kRed, kGreen, kBlue, kAlpha };

// Assembles a little-endian value from its last byte down, whatever the machine's byte order:
// bytes 0x34 0x12 give 0x1234. `size` is at most 4, or high bytes would be shifted out.
std::uint32_t Le(const std::uint8_t* bytes, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// One colour channel of a 16- or 32-bit pixel, widened to 8 bits by
// repeating its bits (5 bits 0b10110 give 0b10110101).
class Channel {
public:
    Channel() = default;
    // Mask 0x03e0 gives shift 5 and 5 bits. shift_ must be set before bits_, which uses it, and a
    // zero mask is handled apart because shifting by its 32 trailing zeros would be undefined.
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(mask ? std::bit_width(mask >> shift_) : 0) {}
    bool present() const { return mask_ != 0; }
    std::uint8_t Of(std::uint32_t pixel) const {
        if (!mask_) return 0;
        std::uint32_t value = (pixel & mask_) >> shift_;
        // Wider channels keep their top 8 bits: a 10-bit value loses its lowest 2.
        if (bits_ >= 8) return static_cast<std::uint8_t>(value >> (bits_ - 8));
        std::uint32_t wide = 0;
        // Repeats until at least 8 bits are filled, then drops the surplus: 3 bits 0b101 become
        // 0b101101101, and with spare = 9 - 8 = 1 the result is 0b10110110.
        for (int filled = 0; filled < 8; filled += bits_) wide = (wide << bits_) | value;
        const int spare = ((8 + bits_ - 1) / bits_) * bits_ - 8;
        return static_cast<std::uint8_t>(wide >> spare);
    }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
};

struct Header {
    std::uint32_t headerBytes = 0;
    std::uint32_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // as stored: negative when the top row comes first
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 4> masks{};
    bool topDown() const { return height < 0; }
    std::int64_t rows() const { return height < 0 ? -height : height; }
    std::int64_t rowBytes() const { return (width * bits + 31) / 32 * 4; }
};

struct Layout {
    Header header;
    std::array<Channel, 4> channels;
    std::vector<std::array<std::uint8_t, 4>> palette;  // 256 entries, black where the file has none
};

// Also builds ReadBitmap's success value, with PictureError::None. The casts fit because a header
// is passed only after LayoutProblem has accepted its dimensions.
PictureRead Fail(PictureError error, std::string reason, const Header* header = nullptr) {
    PictureRead read{error, std::move(reason)};
    if (header) {
        read.width = static_cast<std::int32_t>(header->width);
        read.height = static_cast<std::int32_t>(header->rows());
    }
    return read;
}

// Reads `count` bytes; a short read is Damaged (the file ends) or, with
// the system's error, ReadFailed.
std::optional<PictureRead> ReadExact(std::FILE* file, void* into, std::size_t count, const char* what) {
    if (std::fread(into, 1, count, file) == count) return std::nullopt;
    if (std::ferror(file)) return Fail(PictureError::ReadFailed, std::strerror(errno));
    return Fail(PictureError::Damaged, std::string("the file ends before ") + what);
}

Header ParseHeader(const std::uint8_t* fileHeader, const std::uint8_t* info, std::uint32_t headerBytes) {
    Header header;
    header.headerBytes = headerBytes;
    header.pixelOffset = Le(fileHeader + 10, 4);
    // The 12-byte header has unsigned 16-bit dimensions and no compression, colour count or masks,
    // so those keep their defaults and the rows are bottom first.
    if (headerBytes == kCoreHeaderBytes) {
        header.width = Le(info + 4, 2);
        header.height = Le(info + 6, 2);
        header.bits = static_cast<int>(Le(info + 10, 2));
        return header;
    }
    header.width = static_cast<std::int32_t>(Le(info + 4, 4));
    header.height = static_cast<std::int32_t>(Le(info + 8, 4));
    header.bits = static_cast<int>(Le(info + 14, 2));
    header.compression = Le(info + 16, 4);
    header.colorsUsed = Le(info + 32, 4);
    // Takes the masks that fit in the header: none at 40 bytes, three at 52, four from 56 on.
    for (std::uint32_t k = 0; k < 4 && 40 + 4 * k + 4 <= headerBytes; ++k) header.masks[k] = Le(info + 40 + 4 * k, 4);
    return header;
}

// Why the header's layout cannot be read, or empty when it can.
std::optional<PictureRead> LayoutProblem(const Header& header) {
    // INT32_MIN is refused because its negation, 2^31 rows, does not fit the 32-bit height
    // reported to callers. A zero height would later be a divisor in ReadLayout.
    if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN)
        return Fail(PictureError::Damaged,
                    "it declares " + std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels");
    const bool masked = header.compression == kBitFields || header.compression == kAlphaBitFields;
    const bool rgbBits = header.bits == 1 || header.bits == 4 || header.bits == 8 || header.bits == 16 ||
                         header.bits == 24 || header.bits == 32;
    if (header.compression == kRgb ? !rgbBits : !(masked && (header.bits == 16 || header.bits == 32)))
        return Fail(PictureError::Unsupported, "a bitmap of " + std::to_string(header.bits) +
                                                   " bits a pixel and compression " +
                                                   std::to_string(header.compression) + " is not supported");
    return std::nullopt;
}

// The channel masks: the defaults for uncompressed 16 and 32 bits, else
// those of the header or of the 12 or 16 bytes after a 40-byte header.
std::optional<PictureRead> ReadMasks(std::FILE* file, Header& header) {
    if (header.compression == kRgb) {
        if (header.bits == 16) header.masks = {0x7c00, 0x03e0, 0x001f, 0};
        if (header.bits == 32) header.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
        return std::nullopt;
    }
    // Only a 40-byte header keeps its masks outside itself; ParseHeader has already taken them
    // from larger ones.
    if (header.headerBytes == 40) {
        std::uint8_t bytes[16];
        const std::size_t count = header.compression == kAlphaBitFields ? 16 : 12;
        if (auto failed = ReadExact(file, bytes, count, "its channel masks")) return failed;
        header.masks = {Le(bytes, 4), Le(bytes + 4, 4), Le(bytes + 8, 4), count == 16 ? Le(bytes + 12, 4) : 0};
    }
    if (header.masks[kRed] == header.masks[kGreen] && header.masks[kGreen] == header.masks[kBlue])
        return Fail(PictureError::Damaged, "its channel masks are all the same");
    return std::nullopt;
}

std::optional<PictureRead> ReadPalette(std::FILE* file, Layout& layout) {
    // There are always 256 entries, so an index beyond the file's own table finds opaque black
    // instead of running past the vector.
    layout.palette.assign(256, {0, 0, 0, 255});
    const Header& header = layout.header;
    if (header.bits > 8) return std::nullopt;
    const std::uint32_t full = 1u << header.bits;
    // A colour count of 0 means a full table, and a larger count is cut to it: 300 at 4 bits reads
    // 16 entries. This also keeps the read within `bytes`.
    const std::uint32_t count = header.colorsUsed == 0 || header.colorsUsed > full ? full : header.colorsUsed;
    const std::size_t entryBytes = header.headerBytes == kCoreHeaderBytes ? 3 : 4;
    std::uint8_t bytes[256 * 4];
    if (auto failed = ReadExact(file, bytes, count * entryBytes, "its colour table")) return failed;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint8_t* entry = bytes + k * entryBytes;
        // Entries are stored blue, green, red; a fourth byte, where present, is ignored.
        layout.palette[k] = {entry[2], entry[1], entry[0], 255};
    }
    return std::nullopt;
}

// The headers, masks and colour table, checked against each other and
// against the file's size, so that no row is read from a file cut short.
std::optional<PictureRead> ReadLayout(std::FILE* file, std::int64_t maxPixels, Layout& layout) {
    std::uint8_t fileHeader[14 + 4];
    if (std::fread(fileHeader, 1, sizeof fileHeader, file) != sizeof fileHeader || fileHeader[0] != 'B' ||
        fileHeader[1] != 'M')
        return Fail(PictureError::Unsupported, "it is not a bitmap");
    const std::uint32_t headerBytes = Le(fileHeader + 14, 4);
    if (std::find(kHeaderSizes.begin(), kHeaderSizes.end(), headerBytes) == kHeaderSizes.end())
        return Fail(PictureError::Unsupported, "a bitmap header of " + std::to_string(headerBytes) + " bytes is not supported");
    std::uint8_t info[124];
    // The size field was read already, so the rest lands at info + 4 and ParseHeader can use
    // offsets from the header's start. The check against kHeaderSizes bounds this read to the 124
    // bytes of `info`.
    if (auto failed = ReadExact(file, info + 4, headerBytes - 4, "the end of its header")) return failed;
    layout.header = ParseHeader(fileHeader, info, headerBytes);
    Header& header = layout.header;
    if (auto problem = LayoutProblem(header)) return problem;
    if (header.width * header.rows() > maxPixels) return Fail(PictureError::TooLarge, {}, &header);
    if (auto failed = ReadMasks(file, header)) return failed;
    for (int k = 0; k < 4; ++k) layout.channels[k] = Channel(header.masks[k]);
    if (auto failed = ReadPalette(file, layout)) return failed;
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0) return Fail(PictureError::ReadFailed, std::strerror(errno));
    // The file position is now just past the header, masks and colour table, the earliest place
    // the pixels may start.
    if (header.pixelOffset < std::ftell(file))
        return Fail(PictureError::Damaged, "its pixels would begin inside its header", &header);
    // Dividing the remaining bytes by the rows avoids forming a large product: 1000 bytes for 10
    // rows allow 100 a row. An offset past the file's end gives a quotient of zero or less, which
    // any row size exceeds.
    if (header.rowBytes() > (status.st_size - std::int64_t{header.pixelOffset}) / header.rows())
        return Fail(PictureError::Damaged, "the file ends before its last row", &header);
    return std::nullopt;
}

// Row `source` of the file as RGBA; `opaque` when alpha is to be ignored.
void DecodeRow(const Layout& layout, bool opaque, const std::uint8_t* source, std::uint8_t* rgba) {
    const Header& header = layout.header;
    for (std::int64_t x = 0; x < header.width; ++x, rgba += 4) {
        if (header.bits <= 8) {
            // Pixels are packed from the high bits down: at 4 bits, x = 3 starts at bit 12, so
            // byte 1 is shifted by 8 - 4 - 4 = 0 and its low four bits are the index.
            const std::int64_t bit = x * header.bits;
            const int index = (source[bit / 8] >> (8 - header.bits - bit % 8)) & ((1 << header.bits) - 1);
            std::memcpy(rgba, layout.palette[static_cast<std::size_t>(index)].data(), 4);
            continue;
        }
        const std::uint8_t* pixel = source + x * (header.bits / 8);
        if (header.bits == 24) {
            rgba[0] = pixel[2], rgba[1] = pixel[1], rgba[2] = pixel[0], rgba[3] = 255;
            continue;
        }
        const std::uint32_t value = Le(pixel, header.bits / 8);
        for (int k = kRed; k <= kBlue; ++k) rgba[k] = layout.channels[k].Of(value);
        rgba[3] = opaque || !layout.channels[kAlpha].present() ? 255 : layout.channels[kAlpha].Of(value);
    }
}

// Runs `each` over the rows of pixel data in file order; Damaged or
// ReadFailed when a row cannot be read whole.
template <typename Each>
std::optional<PictureRead> ForEachFileRow(std::FILE* file, const Header& header, std::vector<std::uint8_t>& row, Each each) {
    // Seeking each time lets FindAlpha and the decoding pass both start at the first stored row.
    // `row` must already be rowBytes() long, since its size sets how much is read.
    if (std::fseek(file, header.pixelOffset, SEEK_SET) != 0) return Fail(PictureError::ReadFailed, std::strerror(errno));
    for (std::int64_t k = 0; k < header.rows(); ++k) {
        if (auto failed = ReadExact(file, row.data(), row.size(), "its last row")) return failed;
        each(k);
    }
    return std::nullopt;
}

// Whether any pixel has a non-zero alpha: a pass over the rows before the
// real one, so that a picture that writes padding there reads as opaque.
std::optional<PictureRead> FindAlpha(std::FILE* file, const Layout& layout, std::vector<std::uint8_t>& row, bool& any) {
    const Header& header = layout.header;
    any = false;
    return ForEachFileRow(file, header, row, [&](std::int64_t) {
        for (std::int64_t x = 0; x < header.width && !any; ++x)
            any = layout.channels[kAlpha].Of(Le(row.data() + x * (header.bits / 8), header.bits / 8)) != 0;
    });
}

} // namespace

PictureRead ReadBitmap(std::FILE* file, std::int64_t maxPixels, RgbaRows& rows) {
    Layout layout;
    if (auto failed = ReadLayout(file, maxPixels, layout)) return *failed;
    const Header& header = layout.header;
    PictureRead read = Fail(PictureError::None, {}, &header);
    try {
        rows.Begin(read.width, read.height);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(header.rowBytes()));
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(header.width) * 4);
        bool anyAlpha = false;
        // Without an alpha mask anyAlpha stays false, and the rows are decoded as opaque in a
        // single pass.
        if (layout.channels[kAlpha].present()) {
            if (auto failed = FindAlpha(file, layout, row, anyAlpha)) return *failed;
        }
        const auto failed = ForEachFileRow(file, header, row, [&](std::int64_t k) {
            DecodeRow(layout, !anyAlpha, row.data(), rgba.data());
            // Bottom-first files are turned over: of 5 rows, file row 0 becomes y = 4.
            const std::int64_t y = header.topDown() ? k : header.rows() - 1 - k;
            // The buffer is reused for the next row, so the pixels handed over hold this row only
            // until Take returns.
            rows.Take({static_cast<std::int32_t>(y), 0, 1, read.width, rgba.data()});
        });
        if (failed) return *failed;
    } catch (const std::bad_alloc&) {
        return Fail(PictureError::OutOfMemory, {}, &header);
    }
    return read;
}

} // namespace bmp
