#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A bitmap file read back for comparison: 0x00RRGGBB pixels, top row first.
struct ReadBitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(std::int32_t x, std::int32_t y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Decodes an uncompressed bitmap of 1, 4, 8, 24 or 32 bits a pixel, written
// either way up, checking every size against the file's length. Nothing for
// anything else. Kept apart from the writer on purpose: it decodes the
// format from its own reading of the layout.
std::optional<ReadBitmap> DecodeBitmap(const std::vector<unsigned char>& bytes);
std::optional<ReadBitmap> ReadBitmapFile(const std::string& path);

} // namespace testing_support
