/*
 * Produces the application style sheet of a look by filling a text template with the look's
 * colours. The template holds @name@ marks, and kFields ties each mark to the LookColours member
 * that replaces it, so a new colour needs a member, a row and a use in the template. The face and
 * highlight colours have no row here, as they reach the screen through the palette.
 */
#include "platform/looks/look_style_sheet.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Each @name@ is replaced by the look's colour of that name.
constexpr const char* kTemplate = R"css(
QMainWindow { background: @window@; }
QMainWindow::separator { background: @window@; width: 4px; height: 4px; }
QDockWidget { color: @text@; }
QDockWidget::title {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @barTop@, stop:1 @barBottom@);
    border: 1px solid @barBorder@; padding: 3px;
}
QMenuBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @menuBarTop@, stop:1 @menuBarBottom@);
    color: @menuBarText@; padding: 1px;
}
QMenuBar::item {
    background: transparent; color: @menuBarText@;
    border: 1px solid transparent; border-radius: @buttonRadius@; padding: 3px 7px; margin: 1px 0px;
}
QMenuBar::item:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @hoverTop@, stop:1 @hoverBottom@);
    border-color: @hoverBorder@; color: @hoverText@;
}
QMenuBar::item:pressed {
    background: @menuBack@; border-color: @menuBorder@; color: @menuText@;
}
QMenu {
    background: @menuBack@; color: @menuText@;
    border: 1px solid @menuBorder@; padding: 1px;
}
QMenu::item {
    background: transparent; border: 1px solid transparent;
    border-left: 24px solid @menuGutter@; padding: 3px 24px 3px 8px;
}
QMenu::item:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @hoverTop@, stop:1 @hoverBottom@);
    border: 1px solid @hoverBorder@; border-radius: @buttonRadius@;
    padding-left: 31px; color: @hoverText@;
}
QMenu::item:disabled { color: @disabledText@; }
QMenu::indicator:exclusive { width: 14px; height: 14px; background: transparent; }
QMenu::indicator:exclusive:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 @menuText@, stop:0.42 @menuText@, stop:0.5 transparent);
}
QMenu::right-arrow { width: 8px; height: 8px; right: 6px; }
QMenu::separator {
    height: 1px; background: @menuGutter@; margin: 0px;
    border-left: 32px solid @menuGutter@; border-top: 1px solid @menuBack@;
    border-bottom: 1px solid @menuBack@;
}
QToolBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @barTop@, stop:1 @barBottom@);
    border: 1px solid @barBorder@; border-radius: @barRadius@;
    padding: 1px 2px; spacing: 1px; margin: 2px;
}
QToolBar::handle { width: 3px; margin: 3px 2px; border-left: 2px dotted @grip@; }
QToolBar::separator { width: 1px; margin: 3px 3px; background: @grip@; }
QToolButton {
    background: transparent; color: @text@;
    border: 1px solid transparent; border-radius: @buttonRadius@; padding: 2px;
}
QToolButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @hoverTop@, stop:1 @hoverBottom@);
    border-color: @hoverBorder@; color: @hoverText@;
}
QToolButton:pressed, QToolButton:checked {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @pressedTop@, stop:1 @pressedBottom@);
    border-color: @hoverBorder@; color: @hoverText@;
}
QToolButton:disabled { color: @disabledText@; }
QStatusBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @statusTop@, stop:1 @statusBottom@);
    color: @statusText@; border-top: 1px solid @barBorder@;
}
QStatusBar::item { border: none; }
QStatusBar QLabel { color: @statusText@; padding: 0px 4px; }
QStatusBar QLabel:disabled { color: @disabledText@; }
QToolTip {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @tipTop@, stop:1 @tipBottom@);
    color: @tipText@; border: 1px solid @tipBorder@; padding: 2px;
}
)css";

using Field = std::pair<const char*, const char* LookColours::*>;

// The size 29 has to match the rows: one row more does not compile, and one fewer leaves a null
// entry at the end that the loop in BuildLookStyleSheet would read through. Row order does not
// matter, since the @ at both ends keeps one name from matching inside another and the values put
// in contain no @.
constexpr std::array<Field, 29> kFields{{
    {"@window@", &LookColours::window},
    {"@text@", &LookColours::text},
    {"@disabledText@", &LookColours::disabledText},
    {"@menuBarTop@", &LookColours::menuBarTop},
    {"@menuBarBottom@", &LookColours::menuBarBottom},
    {"@menuBarText@", &LookColours::menuBarText},
    {"@barTop@", &LookColours::barTop},
    {"@barBottom@", &LookColours::barBottom},
    {"@barBorder@", &LookColours::barBorder},
    {"@grip@", &LookColours::grip},
    {"@barRadius@", &LookColours::barRadius},
    {"@statusTop@", &LookColours::statusTop},
    {"@statusBottom@", &LookColours::statusBottom},
    {"@statusText@", &LookColours::statusText},
    {"@menuBack@", &LookColours::menuBack},
    {"@menuGutter@", &LookColours::menuGutter},
    {"@menuBorder@", &LookColours::menuBorder},
    {"@menuText@", &LookColours::menuText},
    {"@hoverTop@", &LookColours::hoverTop},
    {"@hoverBottom@", &LookColours::hoverBottom},
    {"@hoverBorder@", &LookColours::hoverBorder},
    {"@hoverText@", &LookColours::hoverText},
    {"@pressedTop@", &LookColours::pressedTop},
    {"@pressedBottom@", &LookColours::pressedBottom},
    {"@buttonRadius@", &LookColours::buttonRadius},
    {"@tipTop@", &LookColours::tipTop},
    {"@tipBottom@", &LookColours::tipBottom},
    {"@tipBorder@", &LookColours::tipBorder},
    {"@tipText@", &LookColours::tipText},
}};

} // namespace

// Makes one pass over the sheet per row, each replacing every use of that mark. With kOffice2003,
// @hoverTop@ becomes #FFF4CC in three places: the selected menu bar item, the selected menu item
// and the hovered tool button. A mark with no row in kFields would stay in the text and reach Qt's
// parser as it is.
QString BuildLookStyleSheet(const LookColours& colours) {
    // The menu widths in the template belong together. A plain item has a 24px left border and 8px
    // padding, 32px in all; a selected one has a 1px border and 31px padding, again 32px, so its
    // text does not jump sideways. The separator's 32px left border matches the same edge.
    QString sheet = QString::fromLatin1(kTemplate);
    for (const auto& [name, member] : kFields) {
        // member is a pointer to a LookColours field, so colours.*member reads this look's value
        // for the mark.
        sheet.replace(QLatin1String(name), QLatin1String(colours.*member));
    }
    return sheet;
}

} // namespace platform
