#include "bmpfile/bitmap_image.h"

#include "platform/raster/row_extraction.h"

namespace bmp {

namespace {

// Little-endian stores: the file format's byte order whatever the machine's.
void Put16(std::byte* at, std::uint32_t value) {
    at[0] = std::byte(value & 0xFF);
    at[1] = std::byte((value >> 8) & 0xFF);
}
void Put32(std::byte* at, std::uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

void WriteFileHeader(const BitmapLayout& layout, std::byte* header) {
    Put16(header + 0, 0x4D42);  // "BM"
    Put32(header + 2, static_cast<std::uint32_t>(layout.FileBytes()));
    Put16(header + 6, 0);
    Put16(header + 8, 0);
    Put32(header + 10, static_cast<std::uint32_t>(layout.PixelOffset()));
}

// The rest of the info header (compression, image size, resolution, colours
// used and important) stays zero, as the zero-filled block already has it.
void WriteInfoHeader(const BitmapLayout& layout, std::byte* header) {
    Put32(header + 0, kInfoHeaderBytes);
    Put32(header + 4, static_cast<std::uint32_t>(layout.width));
    Put32(header + 8, static_cast<std::uint32_t>(layout.height));
    Put16(header + 12, 1);
    Put16(header + 14, static_cast<std::uint32_t>(layout.bitsPerPixel));
}

} // namespace

EncodeResult EncodeBitmap(const platform::Raster& raster, int displayDepth) {
    const std::optional<BitmapLayout> layout = LayoutFor(raster.width(), raster.height(), displayDepth);
    if (!layout) return {std::nullopt, EncodeError::TooLarge};
    BitmapImage image;
    image.layout = *layout;
    image.block = platform::BigBlock::Allocate(static_cast<std::size_t>(layout->BlockBytes()));
    if (!image.block) return {std::nullopt, EncodeError::OutOfMemory};
    WriteFileHeader(*layout, image.fileHeader.data());
    std::byte* block = image.block.data();
    WriteInfoHeader(*layout, block);
    std::byte* colorTable = block + kInfoHeaderBytes;
    platform::ExtractRows(raster, layout->bitsPerPixel, colorTable, colorTable + layout->colorTableBytes);
    return {std::move(image), EncodeError::TooLarge};
}

} // namespace bmp
