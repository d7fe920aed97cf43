#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

// The bytes of a compiled-in resource; empty when it is missing.
inline QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// An unsigned little-endian field of `width` bytes at `at`. A field that runs
// past the end reads as 0, so a short file fails the field checks instead of
// being read out of bounds.
inline std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    if (at < 0 || at + width > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

inline std::uint32_t U8(const QByteArray& bytes, qsizetype at) { return LittleEndian(bytes, at, 1); }
inline std::uint32_t U16(const QByteArray& bytes, qsizetype at) { return LittleEndian(bytes, at, 2); }
inline std::uint32_t U32(const QByteArray& bytes, qsizetype at) { return LittleEndian(bytes, at, 4); }
inline std::int32_t I32(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::int32_t>(LittleEndian(bytes, at, 4));
}

// Bytes in one row of a device-independent bitmap: rows are padded to 4 bytes.
inline std::uint32_t DibStride(int width, int bitsPerPixel) {
    return (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}
