#pragma once

#include <string>

#include "shape/mask.h"

namespace shape {

// Reads the PNG or BMP file at `path` (any depth, palette or alpha) as a
// mask: a pixel is dark when it is at least half opaque and its luminance
// (Rec. 601 weights) is below half. Fails with CannotOpen, NotAPicture,
// TooLarge (checked from the header, before decoding), OutOfMemory or NoInk.
MaskResult ReadMaskPicture(const std::string& path);

} // namespace shape
