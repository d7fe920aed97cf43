#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

// A read-only view of an icon file, parsed here from the bytes so that the
// tests do not depend on the writer's idea of the layout.
class IconFile {
public:
    struct Entry {
        int width = 0;   // 0 in the file stands for 256
        int height = 0;
        int colourCount = 0;
        int planes = 0;
        int bitsPerPixel = 0;
        std::uint32_t bytes = 0;
        std::uint32_t offset = 0;
    };

    static constexpr qsizetype kHeaderBytes = 6;
    static constexpr qsizetype kEntryBytes = 16;
    static constexpr std::uint32_t kInfoHeaderBytes = 40;

    explicit IconFile(QByteArray bytes);

    const QByteArray& bytes() const { return bytes_; }
    std::uint32_t reserved() const;
    std::uint32_t type() const;
    const std::vector<Entry>& entries() const { return entries_; }
    QByteArray imageBytes(const Entry& entry) const;

    // Image entries stored as device-independent bitmaps (everything but PNG).
    // Pixels are addressed from the top-left; the file keeps rows bottom-up.
    int paletteEntries(const Entry& entry) const;
    std::uint32_t colourBits(const Entry& entry, int x, int y) const;  // index, or 0xAARRGGBB
    QRgb paletteColour(const Entry& entry, std::uint32_t index) const;
    bool maskHides(const Entry& entry, int x, int y) const;
    std::uint32_t expectedDibBytes(const Entry& entry) const;

private:
    qsizetype colourRow(const Entry& entry, int y) const;

    QByteArray bytes_;
    std::vector<Entry> entries_;
};
