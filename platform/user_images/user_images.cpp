#include "platform/user_images/user_images.h"

#include <cstdlib>
#include <optional>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/user_images/bmp_extent.h"

namespace platform {

namespace {

// A top-down bitmap states its height as negative; the reader passes the
// header's sign on.
bool IsStripSize(const QSize& size) {
    return std::abs(size.height()) == kUserImageSide && size.width() > 0 &&
           size.width() <= kUserImagesMaxStripWidth && size.width() % kUserImageSide == 0;
}

// At most one byte past the limit is read, so an oversized file is told
// apart without reading it whole, even if it grows while being read.
std::optional<QByteArray> ReadLimitedFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kUserImagesMaxFileBytes) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(kUserImagesMaxFileBytes + 1);
    if (bytes.size() > kUserImagesMaxFileBytes) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QList<QImage> ReadUserImageStrip(const QByteArray& bytes) {
    if (!HoldsWholePixelData(bytes)) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The header is checked before any pixel is decoded, so a huge claimed
    // size costs nothing.
    if (!IsStripSize(reader.size())) {
        return {};
    }
    const QImage strip = reader.read();
    if (strip.isNull() || !IsStripSize(strip.size())) {
        return {};
    }
    QList<QImage> images;
    for (int x = 0; x < strip.width(); x += kUserImageSide) {
        images.append(strip.copy(x, 0, kUserImageSide, kUserImageSide));
    }
    return images;
}

QList<QImage> LoadUserImages(const QString& path) {
    const std::optional<QByteArray> bytes = ReadLimitedFile(path);
    return bytes ? ReadUserImageStrip(*bytes) : QList<QImage>{};
}

} // namespace platform
