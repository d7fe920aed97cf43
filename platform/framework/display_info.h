#pragma once

#include <QPalette>

#include "platform/raster/color.h"

namespace platform {

// The screen's depth in bits per pixel as Qt reports it now; 32 without a
// screen.
int DisplayDepth();

// The user's window background colour: the base colour of the system
// palette given to CaptureSystemColors (the one the system gave at
// start-up, before any look changed it); white before that.
ColorRef SystemWindowColor();
void CaptureSystemColors(const QPalette& systemPalette);

} // namespace platform
