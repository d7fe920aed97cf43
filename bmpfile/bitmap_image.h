#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "bmpfile/bitmap_layout.h"
#include "platform/os/big_block.h"
#include "platform/raster/raster.h"

namespace bmp {

// A whole bitmap file in memory: the 14-byte file header, and one block
// holding the info header, the colour table and the pixel rows.
struct BitmapImage {
    BitmapLayout layout;
    std::array<std::byte, kFileHeaderBytes> fileHeader{};
    platform::BigBlock block;
};

enum class EncodeError {
    TooLarge,     // the file would not fit the format's signed 32-bit sizes
    OutOfMemory,  // the block could not be had
};

struct EncodeResult {
    std::optional<BitmapImage> image;
    EncodeError error = EncodeError::TooLarge;  // meaningful only without an image
};

// Encodes `raster` as an uncompressed bitmap at the depth a display of
// `displayDepth` bits gives (see BitsForDisplayDepth).
EncodeResult EncodeBitmap(const platform::Raster& raster, int displayDepth);

} // namespace bmp
