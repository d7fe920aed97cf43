#pragma once

namespace platform {

// The colours (as "#RRGGBB") and corner radii one look paints the frame,
// its bars, menus and tool-tips with. Each "top"/"bottom" pair is a vertical
// gradient; equal ends paint flat.
struct LookColours {
    const char* window;       // frame and dock areas
    const char* face;         // dialogs and push buttons
    const char* text;         // text on bars
    const char* disabledText;
    const char* highlight;    // selections in lists and fields
    const char* highlightText;

    const char* menuBarTop;
    const char* menuBarBottom;
    const char* menuBarText;

    const char* barTop;       // tool bars and dock titles
    const char* barBottom;
    const char* barBorder;
    const char* grip;
    const char* barRadius;

    const char* statusTop;
    const char* statusBottom;
    const char* statusText;

    const char* menuBack;
    const char* menuGutter;   // the icon column at a menu's left
    const char* menuBorder;
    const char* menuText;

    const char* hoverTop;     // the box around a hot button or item
    const char* hoverBottom;
    const char* hoverBorder;
    const char* hoverText;
    const char* pressedTop;
    const char* pressedBottom;
    const char* buttonRadius;

    const char* tipTop;
    const char* tipBottom;
    const char* tipBorder;
    const char* tipText;
};

} // namespace platform
