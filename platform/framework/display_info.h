#pragma once

#include "platform/raster/color.h"

namespace platform {

// The screen's depth in bits per pixel as Qt reports it now; 32 without a
// screen.
int DisplayDepth();

// The user's window background colour: the system palette's base colour as
// it was when CaptureSystemColors last ran (at start-up, before any look
// changes the palette); white before that.
ColorRef SystemWindowColor();
void CaptureSystemColors();

} // namespace platform
