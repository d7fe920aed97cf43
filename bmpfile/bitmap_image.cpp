/*
 * Turns a raster into a bitmap file in memory: the layout fixes all sizes, one block is allocated
 * for them, and the headers, colour table and rows are then written in place. Both failures return
 * before anything is written.
 */
#include "bmpfile/bitmap_image.h"

#include "bmpfile/bitmap_headers.h"
#include "platform/raster/row_extraction.h"

namespace bmp {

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
    // The pixel rows begin right after the colour table.
    platform::ExtractRows(raster, layout->bitsPerPixel, colorTable, colorTable + layout->colorTableBytes);
    return {std::move(image), EncodeError::TooLarge};
}

} // namespace bmp
