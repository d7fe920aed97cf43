#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shape {

// A picture reduced to dark and light, one bit a pixel: the outline a
// masked maze is cut to. Pixels are addressed from the top left.
class Mask {
public:
    Mask() = default;
    // All light. Throws std::bad_alloc when the bits cannot be had.
    Mask(std::int32_t width, std::int32_t height);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    // False for any pixel outside the mask.
    bool IsDark(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && dark_[static_cast<std::size_t>(y * width_ + x)];
    }
    void SetDark(std::int32_t x, std::int32_t y) { dark_[static_cast<std::size_t>(std::int64_t(y) * width_ + x)] = true; }
    std::int64_t DarkCount() const;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<bool> dark_;
};

// The most pixels a mask's picture or drawn text may have: a picture's
// decoding needs a few bytes a pixel, so this bounds the memory it takes.
constexpr std::int64_t kMaxMaskPixels = 100'000'000;

enum class MaskError {
    None,
    CannotOpen,     // the file could not be opened or read
    NotAFile,       // a FIFO, a device or anything else that is no regular file
    NotAPicture,    // not a PNG or BMP file, or a kind of either that is not read
    Damaged,        // a PNG or BMP file that breaks its format or is cut short
    TooLarge,       // more than kMaxMaskPixels pixels
    OutOfMemory,
    FontMissing,    // the font file could not be opened or is not a font
    BadText,        // empty, not UTF-8, or more than one line
    MissingLetter,  // the font has no letter for a character of the text
    NoInk,          // the picture or text has no dark pixel at all
};

struct MaskResult {
    std::optional<Mask> mask;  // set exactly when error is None
    MaskError error = MaskError::None;
    // One line in English for the command line saying what failed, naming
    // the file and the system's reason where there is one.
    std::string message;

    bool ok() const { return error == MaskError::None; }
};

// Where a mask comes from: a picture's file, or a line of text drawn in
// the bold letters of a font.
struct MaskSource {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    std::string value;  // the picture's path, or the text in UTF-8
};

// The mask of `source`: ReadMaskPicture or DrawMaskText with the default font.
MaskResult MakeMask(const MaskSource& source);

} // namespace shape
