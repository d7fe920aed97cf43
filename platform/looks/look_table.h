#pragma once

#include <optional>

namespace platform {

// The command numbers of the nine looks, and the look a first start uses.
inline constexpr unsigned kFirstLookCommand = 210;
inline constexpr unsigned kLastLookCommand = 218;
inline constexpr unsigned kDefaultLookCommand = 214;

// The drawing families a look can stand for.
enum class VisualManager { Windows2000, OfficeXP, WindowsXP, Office2003, VS2005, Office2007 };

// The colour styles of the Office 2007 family. The numbers are the stored
// style numbers: aqua is 2 and silver 3, although their menu items are in
// the opposite order.
enum class Office2007Style { Blue = 0, Black = 1, Aqua = 2, Silver = 3 };

// How panes dock when dragged: plain outlines, or the guided smart mode.
enum class DockingMode { Standard, Smart };

// What one look command stands for.
struct LookEntry {
    VisualManager manager;
    // The colour style the command sets; empty leaves the current one.
    std::optional<Office2007Style> colourStyle;
    // Whether tabs are first switched to the system theme (never undone).
    bool xpThemedTabsFirst;
    // The docking mode once the look is chosen from the menu.
    DockingMode dockingAfterChoice;
};

// The entry for `command`. Every number has one: a number outside 210 to 218
// stands for the Office 2007 family with the colour style left as it is.
LookEntry FindLook(unsigned command);

} // namespace platform
