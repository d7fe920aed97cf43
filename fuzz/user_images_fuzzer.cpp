// Feeds arbitrary bytes to the user tool-bar image reader. Besides the
// sanitizers' checks, any strip it accepts must come back as 16 x 16 images.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QImage>

#include "platform/user_images/user_images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(platform::kUserImagesMaxFileBytes)) {
        return -1;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QImage& image : platform::ReadUserImageStrip(bytes)) {
        if (image.width() != platform::kUserImageSide || image.height() != platform::kUserImageSide) {
            std::abort();
        }
    }
    return 0;
}
