/*
 * Turns a look choice into drawing instructions: a base style, a colour table and whether a style
 * sheet is used. The tables are compile-time constants with static lifetime, so callers may keep
 * the pointer AppearanceOf hands out and must not free it. The Office 2007 family is the only one
 * with several tables; its colour style picks one in a second step. Nothing here touches Qt's
 * application state; LookManager passes the result on to the palette and style sheet builders.
 */
#include "platform/looks/look_appearance.h"

namespace platform {

namespace {

// Classic grey with navy selections and yellow tool-tips; drawn by the
// bevelled style alone, so only the palette is used.
constexpr LookColours kWindows2000{
    .window = "#D4D0C8", .face = "#D4D0C8", .text = "#000000", .disabledText = "#808080",
    .highlight = "#0A246A", .highlightText = "#FFFFFF",
    .menuBarTop = "#D4D0C8", .menuBarBottom = "#D4D0C8", .menuBarText = "#000000",
    .barTop = "#D4D0C8", .barBottom = "#D4D0C8", .barBorder = "#808080", .grip = "#808080",
    .barRadius = "0px",
    .statusTop = "#D4D0C8", .statusBottom = "#D4D0C8", .statusText = "#000000",
    .menuBack = "#D4D0C8", .menuGutter = "#D4D0C8", .menuBorder = "#404040", .menuText = "#000000",
    .hoverTop = "#0A246A", .hoverBottom = "#0A246A", .hoverBorder = "#0A246A", .hoverText = "#FFFFFF",
    .pressedTop = "#0A246A", .pressedBottom = "#0A246A", .buttonRadius = "0px",
    .tipTop = "#FFFFE1", .tipBottom = "#FFFFE1", .tipBorder = "#000000", .tipText = "#000000",
};

// Flat bars a shade lighter than the frame, white menus with a grey icon
// column, and light blue-grey hover boxes with a navy edge.
constexpr LookColours kOfficeXP{
    .window = "#D4D0C8", .face = "#D4D0C8", .text = "#000000", .disabledText = "#A7A6AA",
    .highlight = "#0A246A", .highlightText = "#FFFFFF",
    .menuBarTop = "#D4D0C8", .menuBarBottom = "#D4D0C8", .menuBarText = "#000000",
    .barTop = "#EFEDE9", .barBottom = "#EFEDE9", .barBorder = "#A6A39B", .grip = "#8C8981",
    .barRadius = "0px",
    .statusTop = "#D4D0C8", .statusBottom = "#D4D0C8", .statusText = "#000000",
    .menuBack = "#F9F8F7", .menuGutter = "#DBD8D1", .menuBorder = "#666666", .menuText = "#000000",
    .hoverTop = "#B6BDD2", .hoverBottom = "#B6BDD2", .hoverBorder = "#0A246A", .hoverText = "#000000",
    .pressedTop = "#8592B5", .pressedBottom = "#8592B5", .buttonRadius = "0px",
    .tipTop = "#FFFFE1", .tipBottom = "#FFFFE1", .tipBorder = "#000000", .tipText = "#000000",
};

// Blue bars shading from pale to mid blue, orange hover boxes.
constexpr LookColours kOffice2003{
    .window = "#A9C8F5", .face = "#ECE9D8", .text = "#000000", .disabledText = "#8D8D8D",
    .highlight = "#316AC5", .highlightText = "#FFFFFF",
    .menuBarTop = "#C4DAFA", .menuBarBottom = "#9EBEF5", .menuBarText = "#000000",
    .barTop = "#DDECFE", .barBottom = "#81A9E2", .barBorder = "#3B619C", .grip = "#27418F",
    .barRadius = "3px",
    .statusTop = "#C4DAFA", .statusBottom = "#8DB2E3", .statusText = "#000000",
    .menuBack = "#F6F6F6", .menuGutter = "#C5D9F7", .menuBorder = "#002D96", .menuText = "#000000",
    .hoverTop = "#FFF4CC", .hoverBottom = "#FFD091", .hoverBorder = "#000080", .hoverText = "#000000",
    .pressedTop = "#FE914E", .pressedBottom = "#FFD390", .buttonRadius = "0px",
    .tipTop = "#FFFFFF", .tipBottom = "#C9D9EF", .tipBorder = "#3B619C", .tipText = "#000000",
};

// Warm grey-beige bars and frame, pale blue hover boxes.
constexpr LookColours kVS2005{
    .window = "#D8D3C2", .face = "#ECE9D8", .text = "#000000", .disabledText = "#ACA899",
    .highlight = "#316AC5", .highlightText = "#FFFFFF",
    .menuBarTop = "#FBFAF7", .menuBarBottom = "#DCD7C6", .menuBarText = "#000000",
    .barTop = "#FDFCFA", .barBottom = "#CCC5AF", .barBorder = "#ADA791", .grip = "#8E8A7C",
    .barRadius = "2px",
    .statusTop = "#EEEBE2", .statusBottom = "#D0CAB7", .statusText = "#000000",
    .menuBack = "#FCFCF9", .menuGutter = "#E6E2D5", .menuBorder = "#8A867A", .menuText = "#000000",
    .hoverTop = "#C1D2EE", .hoverBottom = "#C1D2EE", .hoverBorder = "#316AC5", .hoverText = "#000000",
    .pressedTop = "#98B5E2", .pressedBottom = "#98B5E2", .buttonRadius = "0px",
    .tipTop = "#FFFFE1", .tipBottom = "#FFFFE1", .tipBorder = "#767676", .tipText = "#000000",
};

// The Office 2007 family: rounded boxes, gold hover gradients and pale
// tool-tips; the frame and bar colours follow the colour style.
constexpr LookColours kOffice2007Blue{
    .window = "#A8C8F0", .face = "#DFE9F5", .text = "#15428B", .disabledText = "#8D8D8D",
    .highlight = "#3399FF", .highlightText = "#FFFFFF",
    .menuBarTop = "#DCE9FB", .menuBarBottom = "#B6D2F7", .menuBarText = "#15428B",
    .barTop = "#E8F1FD", .barBottom = "#9DBFEB", .barBorder = "#6593CF", .grip = "#6F9DD9",
    .barRadius = "3px",
    .statusTop = "#D6E5F9", .statusBottom = "#A8C6EE", .statusText = "#15428B",
    .menuBack = "#FAFAFA", .menuGutter = "#E9EEF5", .menuBorder = "#979797", .menuText = "#000000",
    .hoverTop = "#FFF9E3", .hoverBottom = "#FFD65C", .hoverBorder = "#DBB15E", .hoverText = "#000000",
    .pressedTop = "#FDBD68", .pressedBottom = "#FFE09E", .buttonRadius = "3px",
    .tipTop = "#FFFFFF", .tipBottom = "#E4E5F0", .tipBorder = "#767676", .tipText = "#4C4C4C",
};

// Light tool bars go with a dark menu bar and status bar here, so the text colours split: text is
// black for bars running from #EFEFEF to #B2B2B2, while menuBarText and statusText are white.
// Changing one of these backgrounds means checking the text colour that goes with it. The hover,
// pressed, highlight and disabled colours equal those of the other three tables of the family, so
// a change to them has to be made four times.
constexpr LookColours kOffice2007Black{
    .window = "#535353", .face = "#E1E1E1", .text = "#000000", .disabledText = "#8D8D8D",
    .highlight = "#3399FF", .highlightText = "#FFFFFF",
    .menuBarTop = "#5E5E5E", .menuBarBottom = "#393939", .menuBarText = "#FFFFFF",
    .barTop = "#EFEFEF", .barBottom = "#B2B2B2", .barBorder = "#3A3A3A", .grip = "#5A5A5A",
    .barRadius = "3px",
    .statusTop = "#646464", .statusBottom = "#363636", .statusText = "#FFFFFF",
    .menuBack = "#FAFAFA", .menuGutter = "#E9E9E9", .menuBorder = "#656565", .menuText = "#000000",
    .hoverTop = "#FFF9E3", .hoverBottom = "#FFD65C", .hoverBorder = "#DBB15E", .hoverText = "#000000",
    .pressedTop = "#FDBD68", .pressedBottom = "#FFE09E", .buttonRadius = "3px",
    .tipTop = "#FFFFFF", .tipBottom = "#E4E4E4", .tipBorder = "#4C4C4C", .tipText = "#4C4C4C",
};

// Dark grey #2F2F2F serves as text on the menu bar, tool bars and status bar alike, since all
// three are pale; menu items stay black. One grey, #8E939C, edges both the bars and the menus.
constexpr LookColours kOffice2007Silver{
    .window = "#C4CAD5", .face = "#E7EAEE", .text = "#2F2F2F", .disabledText = "#8D8D8D",
    .highlight = "#3399FF", .highlightText = "#FFFFFF",
    .menuBarTop = "#F4F5F8", .menuBarBottom = "#CBD1DB", .menuBarText = "#2F2F2F",
    .barTop = "#F9FAFB", .barBottom = "#B8BFCC", .barBorder = "#8E939C", .grip = "#7C818A",
    .barRadius = "3px",
    .statusTop = "#E6E9EE", .statusBottom = "#BAC0CB", .statusText = "#2F2F2F",
    .menuBack = "#FAFAFA", .menuGutter = "#EEF0F3", .menuBorder = "#8E939C", .menuText = "#000000",
    .hoverTop = "#FFF9E3", .hoverBottom = "#FFD65C", .hoverBorder = "#DBB15E", .hoverText = "#000000",
    .pressedTop = "#FDBD68", .pressedBottom = "#FFE09E", .buttonRadius = "3px",
    .tipTop = "#FFFFFF", .tipBottom = "#E4E5EA", .tipBorder = "#767676", .tipText = "#4C4C4C",
};

// The teal #1D4F58 is used for tool-tip text too, where the other three tables of the family have
// #4C4C4C, and the menu background is tinted (#FAFCFC) instead of the plain #FAFAFA. Bars and
// tool-tips share the edge colour #6B9CA3.
constexpr LookColours kOffice2007Aqua{
    .window = "#A9CACF", .face = "#DCEBEE", .text = "#1D4F58", .disabledText = "#8D8D8D",
    .highlight = "#3399FF", .highlightText = "#FFFFFF",
    .menuBarTop = "#E6F2F3", .menuBarBottom = "#B2D1D6", .menuBarText = "#1D4F58",
    .barTop = "#EEF7F8", .barBottom = "#96C0C7", .barBorder = "#6B9CA3", .grip = "#5D9199",
    .barRadius = "3px",
    .statusTop = "#D8EBEE", .statusBottom = "#9FC4CA", .statusText = "#1D4F58",
    .menuBack = "#FAFCFC", .menuGutter = "#E3EFF1", .menuBorder = "#7CA3A9", .menuText = "#000000",
    .hoverTop = "#FFF9E3", .hoverBottom = "#FFD65C", .hoverBorder = "#DBB15E", .hoverText = "#000000",
    .pressedTop = "#FDBD68", .pressedBottom = "#FFE09E", .buttonRadius = "3px",
    .tipTop = "#FFFFFF", .tipBottom = "#E1EEF0", .tipBorder = "#6B9CA3", .tipText = "#1D4F58",
};

// Returns a reference to one of the constants above, not a copy, because AppearanceOf stores its
// address in the result. A value outside the enumeration also ends at blue, so a table always
// comes back.
const LookColours& Office2007Colours(Office2007Style style) {
    switch (style) {
    case Office2007Style::Black: return kOffice2007Black;
    case Office2007Style::Aqua: return kOffice2007Aqua;
    case Office2007Style::Silver: return kOffice2007Silver;
    // Blue leaves the switch to share the final return with unlisted values; without a default
    // label, a compiler can warn when a new style has no case.
    case Office2007Style::Blue: break;
    }
    return kOffice2007Blue;
}

} // namespace

// Each result lists base style, colours and style sheet flag in that order. For example, VS2005
// with Aqua gives Fusion, kVS2005 and true, the Aqua being ignored, while Office2007 with Aqua
// gives Fusion, kOffice2007Aqua and true. The flag is true just for the looks on Fusion, whose
// bars, menus and tool-tips are painted by the sheet.
LookAppearance AppearanceOf(VisualManager manager, Office2007Style style) {
    switch (manager) {
    // The table feeds the palette but no sheet: a sheet would paint over the bevels ClassicStyle
    // draws.
    case VisualManager::Windows2000: return {LookBaseStyle::Classic, &kWindows2000, false};
    case VisualManager::OfficeXP: return {LookBaseStyle::Fusion, &kOfficeXP, true};
    // No table at all: LookManager takes the null pointer as the order to restore the start-up
    // palettes, and other code that reads colours must test for it first.
    case VisualManager::WindowsXP: return {LookBaseStyle::Startup, nullptr, false};
    case VisualManager::Office2003: return {LookBaseStyle::Fusion, &kOffice2003, true};
    case VisualManager::VS2005: return {LookBaseStyle::Fusion, &kVS2005, true};
    case VisualManager::Office2007: break;
    }
    // Reached for Office2007 and for a manager value without a case. The address stays valid after
    // the return since the reference names a static constant, not a temporary.
    return {LookBaseStyle::Fusion, &Office2007Colours(style), true};
}

} // namespace platform
