#include "bmpfile/write_bitmap_file.h"

#include <array>
#include <span>

#include "bmpfile/bitmap_image.h"
#include "platform/os/atomic_file.h"

namespace bmp {

WriteResult WriteBitmapFile(const platform::Raster& raster, int displayDepth, const std::string& path) {
    EncodeResult encoded = EncodeBitmap(raster, displayDepth);
    if (!encoded.image) {
        return {encoded.error == EncodeError::TooLarge ? WriteResult::Status::TooLarge
                                                       : WriteResult::Status::OutOfMemory,
                {}};
    }
    const BitmapImage& image = *encoded.image;
    const std::array<std::span<const std::byte>, 2> pieces = {
        std::span<const std::byte>(image.fileHeader),
        std::span<const std::byte>(image.block.data(), static_cast<std::size_t>(image.layout.BlockBytes())),
    };
    if (auto failure = platform::WriteFileAtomically(path, pieces)) {
        return {WriteResult::Status::FileError, failure->reason, failure->code};
    }
    return {};
}

} // namespace bmp
