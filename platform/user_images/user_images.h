#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace platform {

// The user tool-bar images: a bitmap file holding a strip of 16 x 16 images
// side by side.
inline constexpr qint64 kUserImagesMaxFileBytes = 819200;
inline constexpr int kUserImageSide = 16;
// The widest strip accepted: what a file within the limit holds at one bit
// per pixel (25600 images). Run-length data could claim far more in a few
// bytes and would only cost memory.
inline constexpr int kUserImagesMaxStripWidth =
    static_cast<int>(kUserImagesMaxFileBytes * 8 / kUserImageSide);

// The images of the strip held in `bytes`, left to right. Empty unless the
// bytes are a whole bitmap file, 16 pixels high, whose width is a positive
// multiple of 16 no larger than kUserImagesMaxStripWidth; bytes after the
// pixel data are ignored.
QList<QImage> ReadUserImageStrip(const QByteArray& bytes);

// The images of the strip in the regular file at `path`. A missing,
// unreadable or malformed file, or one larger than kUserImagesMaxFileBytes
// (which is never read whole), gives an empty list. Reports nothing.
QList<QImage> LoadUserImages(const QString& path);

} // namespace platform
