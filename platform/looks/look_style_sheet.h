#pragma once

#include <QString>

#include "platform/looks/look_colours.h"

namespace platform {

// An application style sheet that paints the main window's frame, dock
// areas and dock titles, menu bar, menus, tool bars, tool buttons, status
// bar and tool-tips in `colours`. Widgets it does not name keep the base
// style's drawing.
QString BuildLookStyleSheet(const LookColours& colours);

} // namespace platform
