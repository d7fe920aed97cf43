/*
 * Turns the bytes of a bitmap file into pixels, refusing input whose header and length disagree.
 * ReadBitmapFile loads the whole file and hands it to DecodeBitmap, so a file that cannot be
 * opened arrives there as no bytes and gives nothing. Le and IndexAt index without checks and rely
 * on the sizes DecodeBitmap has compared first.
 */
#include "tests/support/bitmap_reader.h"

#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

// Starts from the last byte, which weighs most: hex 28 00 gives 40.
std::uint32_t Le(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<std::size_t>(k)];
    return value;
}

// The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
std::uint32_t IndexAt(const unsigned char* row, std::int32_t x, int bits) {
    const int perByte = 8 / bits;
    const int shift = 8 - bits * (x % perByte + 1);
    return (row[x / perByte] >> shift) & ((1u << bits) - 1);
}

} // namespace

std::optional<ReadBitmap> ReadBitmapFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return DecodeBitmap({std::istreambuf_iterator<char>(in), {}});
}

std::optional<ReadBitmap> DecodeBitmap(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || Le(bytes, 2, 4) != bytes.size()) return {};
    const std::uint32_t offset = Le(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(Le(bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(Le(bytes, 22, 4));
    const int bits = static_cast<int>(Le(bytes, 28, 2));
    if (Le(bytes, 14, 4) != 40 || Le(bytes, 26, 2) != 1 || Le(bytes, 30, 4) != 0 || width <= 0 || rawHeight == 0) return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    const std::size_t tableEntries = bits <= 8 ? std::size_t{1} << bits : 0;
    // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, hence 12 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    // A full palette is required, so any index a pixel can hold finds its entry.
    if (offset < 54 + tableEntries * 4 || offset + rowBytes * static_cast<std::size_t>(height) != bytes.size()) return {};

    ReadBitmap image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (std::int32_t y = 0; y < height; ++y) {
        // A positive height means the file stores the bottom row first.
        const std::int32_t stored = rawHeight > 0 ? height - 1 - y : y;
        const unsigned char* row = bytes.data() + offset + rowBytes * static_cast<std::size_t>(stored);
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            if (bits <= 8) {
                const std::size_t entry = 54 + 4 * IndexAt(row, x, bits);
                pixel = bytes[entry + 2] << 16 | bytes[entry + 1] << 8 | bytes[entry];
            } else {
                const unsigned char* at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
                pixel = std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
            }
            image.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return image;
}

} // namespace testing_support
