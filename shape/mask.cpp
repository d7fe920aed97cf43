/*
 * Stores a mask's bits row by row and picks the text or picture reader.
 */
#include "shape/mask.h"

#include <algorithm>

#include "shape/mask_picture.h"
#include "shape/mask_text.h"

namespace shape {

// The product is taken in 64 bits, since 50000 × 50000 would overflow 32.
Mask::Mask(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), dark_(static_cast<std::size_t>(std::int64_t(width) * height), false) {}

std::int64_t Mask::DarkCount() const { return std::count(dark_.begin(), dark_.end(), true); }

MaskResult MakeMask(const MaskSource& source) {
    if (source.kind == MaskSource::Kind::Text) return DrawMaskText(source.value);
    return ReadMaskPicture(source.value);
}

} // namespace shape
