#pragma once

#include <string>
#include <string_view>

#include "shape/mask.h"

namespace shape {

// The font masks are drawn in: it holds Chinese and Latin letters.
inline constexpr std::string_view kMaskFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Draws one line of UTF-8 text in bold letters with an em of 256 pixels and
// returns it as a mask cropped to its ink: a pixel is dark where the letters
// cover at least half of it. Fails with FontMissing (naming the path),
// BadText (empty, not UTF-8, a line break or other control character),
// MissingLetter, TooLarge, OutOfMemory or NoInk (only blanks).
MaskResult DrawMaskText(std::string_view text, const std::string& fontPath = std::string(kMaskFontPath));

// Why `text` cannot be drawn by its characters alone, as DrawMaskText says
// BadText; empty when it can.
std::string MaskTextFault(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsUtf8(std::string_view text);

} // namespace shape
