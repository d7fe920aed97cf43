#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bmp {

// A run of pixels of one picture row as 8-bit RGBA, four bytes a pixel:
// `count` pixels at x = firstX, firstX + stepX, ... of row y (y = 0 at the
// top). A plain picture hands over whole rows (firstX 0, stepX 1); an
// interlaced one hands over the spaced pixels of each of its passes.
struct RgbaRun {
    std::int32_t y = 0;
    std::int32_t firstX = 0;
    std::int32_t stepX = 1;
    std::int32_t count = 0;
    const std::uint8_t* pixels = nullptr;
};

// Takes a picture's pixels as a reader decodes them, in any order of rows.
class RgbaRows {
public:
    virtual ~RgbaRows() = default;
    // The picture's size, before any run; may throw std::bad_alloc, which
    // the reader reports as OutOfMemory.
    virtual void Begin(std::int32_t width, std::int32_t height) = 0;
    // Must not throw: readers call it between a C library's calls.
    virtual void Take(const RgbaRun& run) noexcept = 0;
};

enum class PictureError {
    None,
    Unsupported,  // a kind of picture the reader does not take
    Damaged,      // data that breaks the format's rules, or a file cut short
    TooLarge,     // more pixels than the caller allows
    OutOfMemory,
    ReadFailed,   // the system could not read the file
};

// What a reader made of a file: on success every pixel was handed over;
// on failure the rows taken so far are to be thrown away.
struct PictureRead {
    PictureError error = PictureError::None;
    // For Unsupported, Damaged and ReadFailed: the reason, in English and in
    // printable ASCII whatever bytes the file held.
    std::string reason;
    // The size the picture declares, once its header was read (0 before).
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool ok() const { return error == PictureError::None; }
};

// `text` with every byte that `shown` refuses written as \xNN, so that a
// message can print it on a terminal whatever it holds.
std::string EscapedText(std::string_view text, bool (*shown)(unsigned char byte));

// `text` with every byte outside printable ASCII (and the backslash, so an
// escape cannot be mistaken for the file's own bytes) written as \xNN: for
// names read from a file.
std::string PrintableText(const std::string& text);

} // namespace bmp
