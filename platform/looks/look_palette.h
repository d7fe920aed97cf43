#pragma once

#include <QPalette>

#include "platform/looks/look_colours.h"

namespace platform {

// The application palette of a look: its face colour for windows and
// buttons, its selection, text and tool-tip colours, and white fields.
// Bevel shades follow from the face colour.
QPalette BuildLookPalette(const LookColours& colours);

} // namespace platform
