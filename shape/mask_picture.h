#pragma once

#include <string>

#include "shape/mask.h"

namespace shape {

// Reads the PNG or BMP file at `path` (any depth, palette or alpha) as a
// mask: a pixel is dark when it is at least half opaque and its luminance
// (Rec. 601 weights) is below half. Only regular files are opened, without
// waiting. Memory is the mask and a few rows, whatever the file claims.
// Fails with CannotOpen, NotAFile, NotAPicture, Damaged (a file cut short
// or broken, never half read), TooLarge (checked from the header, before
// decoding), OutOfMemory or NoInk.
MaskResult ReadMaskPicture(const std::string& path);

} // namespace shape
