#pragma once

#include "platform/looks/look_colours.h"
#include "platform/looks/look_table.h"

namespace platform {

// The Qt style a look is drawn with.
enum class LookBaseStyle {
    Classic, // the grey bevelled "Windows" style
    Fusion,  // the flat base that the style sheets paint over
    Startup  // the style the system gave the application at start-up
};

// How one look is drawn: a base style, the palette's colours and whether a
// style sheet in those colours paints the bars, menus and tool-tips.
struct LookAppearance {
    LookBaseStyle baseStyle;
    // Empty: the palette the system had at start-up, and no style sheet.
    const LookColours* colours;
    bool styleSheet;
};

// The appearance of `manager`; `style` matters only for the Office 2007
// family.
LookAppearance AppearanceOf(VisualManager manager, Office2007Style style);

} // namespace platform
