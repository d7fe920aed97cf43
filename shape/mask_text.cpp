#include "shape/mask_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

namespace shape {

namespace {

constexpr FT_UInt kEmPixels = 256;
// How much wider each stroke gets, in 26.6 units: a 24th of the em, as
// FreeType's own synthetic bold, widens the strokes to a few cells without
// closing the narrow gaps inside Chinese letters.
constexpr FT_Pos kBoldStrength = kEmPixels * 64 / 24;
constexpr std::size_t kMaxLetters = 4096;

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDone>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDone>;

MaskResult Failure(MaskError error, std::string message) { return {std::nullopt, error, std::move(message)}; }

// The code points of UTF-8 `text`; none when it is not well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : lead >> 3 == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 0x2) return std::nullopt;
            point = point << 6 | (next & 0x3f);
        }
        static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

std::string CodePointName(char32_t point) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

// A letter placed on the line: its glyph and where its origin lies, in
// whole pixels from the first letter's origin.
struct Placed {
    FT_UInt glyph = 0;
    FT_Pos penX = 0;
};

// Loads `glyph` into the face's slot as an outline made bold.
bool LoadBold(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    return FT_Outline_Embolden(&face->glyph->outline, kBoldStrength) == 0;
}

// The ink's box of the line, in pixels with y up from the baseline.
struct InkBox {
    FT_Pos left = std::numeric_limits<FT_Pos>::max();
    FT_Pos right = std::numeric_limits<FT_Pos>::min();
    FT_Pos bottom = std::numeric_limits<FT_Pos>::max();
    FT_Pos top = std::numeric_limits<FT_Pos>::min();
    bool empty() const { return left >= right || bottom >= top; }
};

// Lays out the letters one after another, with the font's kerning, and
// measures the box their bold outlines cover.
std::optional<std::vector<Placed>> Layout(FT_Face face, const std::vector<FT_UInt>& glyphs, InkBox& ink) {
    std::vector<Placed> line;
    line.reserve(glyphs.size());
    FT_Pos pen = 0;  // 26.6
    FT_UInt previous = 0;
    for (const FT_UInt glyph : glyphs) {
        FT_Vector kerning{0, 0};
        if (previous != 0 && FT_HAS_KERNING(face)) FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning);
        pen += kerning.x;
        if (!LoadBold(face, glyph)) return std::nullopt;
        const FT_Pos penX = (pen + 32) >> 6;
        if (face->glyph->outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_CBox(&face->glyph->outline, &box);
            ink.left = std::min(ink.left, penX + (box.xMin >> 6));
            ink.right = std::max(ink.right, penX + ((box.xMax + 63) >> 6));
            ink.bottom = std::min(ink.bottom, box.yMin >> 6);
            ink.top = std::max(ink.top, (box.yMax + 63) >> 6);
        }
        line.push_back({glyph, penX});
        pen += face->glyph->advance.x + kBoldStrength;
        previous = glyph;
    }
    return line;
}

// Coverage of a canvas `width` × `height` pixels, its top left at (left, top)
// of the line's pixels.
struct Canvas {
    FT_Pos left = 0;
    FT_Pos top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<unsigned char> coverage;
};

bool RenderInto(FT_Face face, const Placed& letter, Canvas& canvas) {
    if (!LoadBold(face, letter.glyph)) return false;
    if (face->glyph->outline.n_points == 0) return true;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const FT_Pos x0 = letter.penX + face->glyph->bitmap_left - canvas.left;
    const FT_Pos y0 = canvas.top - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const FT_Pos y = y0 + row;
        if (y < 0 || y >= canvas.height) continue;
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const FT_Pos x = x0 + column;
            if (x < 0 || x >= canvas.width) continue;
            unsigned char& target = canvas.coverage[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)];
            target = std::max(target, source[column]);
        }
    }
    return true;
}

// The pixels covered at least half, cropped to the smallest box holding them.
MaskResult CroppedMask(const Canvas& canvas) {
    std::int32_t left = canvas.width, right = -1, top = canvas.height, bottom = -1;
    for (std::int32_t y = 0; y < canvas.height; ++y)
        for (std::int32_t x = 0; x < canvas.width; ++x)
            if (canvas.coverage[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)] >= 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Failure(MaskError::NoInk, "the text draws no letter to shape a maze");
    Mask mask(right - left + 1, bottom - top + 1);
    for (std::int32_t y = top; y <= bottom; ++y)
        for (std::int32_t x = left; x <= right; ++x)
            if (canvas.coverage[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)] >= 128)
                mask.SetDark(x - left, y - top);
    return {std::move(mask), MaskError::None, {}};
}

MaskResult Draw(FT_Face face, const std::vector<FT_UInt>& glyphs, const std::string& fontPath) {
    const std::string unreadable = "cannot draw the text with the font " + fontPath;
    InkBox ink;
    const auto line = Layout(face, glyphs, ink);
    if (!line) return Failure(MaskError::FontMissing, unreadable);
    if (ink.empty()) return Failure(MaskError::NoInk, "the text draws no letter to shape a maze");
    const std::int64_t width = ink.right - ink.left;
    const std::int64_t height = ink.top - ink.bottom;
    if (width * height > kMaxMaskPixels)
        return Failure(MaskError::TooLarge, "the text is too long: drawn, it would have more than " +
                                                std::to_string(kMaxMaskPixels) + " pixels");
    Canvas canvas{ink.left, ink.top, std::int32_t(width), std::int32_t(height), {}};
    canvas.coverage.assign(std::size_t(width * height), 0);
    for (const Placed& letter : *line)
        if (!RenderInto(face, letter, canvas)) return Failure(MaskError::FontMissing, unreadable);
    return CroppedMask(canvas);
}

} // namespace

bool IsUtf8(std::string_view text) { return DecodeUtf8(text).has_value(); }

std::string MaskTextFault(std::string_view text) {
    if (text.empty()) return "the text of a mask must not be empty";
    const auto points = DecodeUtf8(text);
    if (!points) return "the text of a mask is not valid UTF-8";
    for (const char32_t point : *points)
        if (point < 0x20 || point == 0x7f) return "the text of a mask must be one line without control characters";
    return {};
}

MaskResult DrawMaskText(std::string_view text, const std::string& fontPath) {
    if (std::string fault = MaskTextFault(text); !fault.empty()) return Failure(MaskError::BadText, std::move(fault));
    const auto points = DecodeUtf8(text);
    // Far fewer letters than this already draw more than kMaxMaskPixels;
    // the bound only spares laying out a whole long text before saying so.
    if (points->size() > kMaxLetters)
        return Failure(MaskError::TooLarge,
                       "the text of a mask may have at most " + std::to_string(kMaxLetters) + " characters");

    // FreeType says only that it could not open the face; the system says why.
    std::FILE* probe = std::fopen(fontPath.c_str(), "rb");
    if (!probe) return Failure(MaskError::FontMissing, "cannot open the font " + fontPath + ": " + std::strerror(errno));
    std::fclose(probe);
    try {
        FT_Library rawLibrary = nullptr;
        if (FT_Init_FreeType(&rawLibrary) != 0) return Failure(MaskError::OutOfMemory, "cannot start FreeType");
        const Library library(rawLibrary);
        FT_Face rawFace = nullptr;
        if (FT_New_Face(library.get(), fontPath.c_str(), 0, &rawFace) != 0)
            return Failure(MaskError::FontMissing, fontPath + " is not a font that can be read");
        const Face face(rawFace);
        if (FT_Set_Pixel_Sizes(face.get(), 0, kEmPixels) != 0)
            return Failure(MaskError::FontMissing, "cannot size the font " + fontPath);

        std::vector<FT_UInt> glyphs;
        glyphs.reserve(points->size());
        for (const char32_t point : *points) {
            const FT_UInt glyph = FT_Get_Char_Index(face.get(), point);
            if (glyph == 0)
                return Failure(MaskError::MissingLetter,
                               "the font " + fontPath + " has no letter for " + CodePointName(point));
            glyphs.push_back(glyph);
        }
        return Draw(face.get(), glyphs, fontPath);
    } catch (const std::bad_alloc&) {
        return Failure(MaskError::OutOfMemory, "not enough memory to draw the text");
    }
}

} // namespace shape
