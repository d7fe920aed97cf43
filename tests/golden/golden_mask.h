#pragma once

#include <string>

namespace golden {

// A 32 × 24 bitmap with a dark ring and a dark block in its top-left
// corner, so that a maze cut to it has a hole and two parts. Made here
// byte by byte, so that the pinned mazes do not hang on a file's history.
std::string MaskBitmap();

} // namespace golden
