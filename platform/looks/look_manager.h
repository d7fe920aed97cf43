#pragma once

#include <optional>

#include <QPalette>
#include <QString>

#include "platform/looks/look_appearance.h"
#include "platform/looks/look_table.h"

class QApplication;

namespace platform {

// Switches the whole application between the nine looks: each look sets the
// application's style, palette, tool-tip palette and style sheet, so every
// window, bar, menu and tool-tip takes it at once. The manager owns the
// application's style sheet; nothing else may set one.
//
// It must be made right after the application object and before anything
// changes the style or the palette, or sets a style sheet: it keeps what the
// system gave then. (Under a style sheet the style's name is hidden, and the
// system look then falls back to Fusion.)
class LookManager {
public:
    explicit LookManager(QApplication& application);
    LookManager(const LookManager&) = delete;
    LookManager& operator=(const LookManager&) = delete;

    // Applies look `command` with the wait cursor shown. Any number is taken:
    // one outside 210 to 218 gives the Office 2007 family in the colour
    // style last set (blue if none was). Returns the docking mode the look
    // asks for when it is chosen from the menu.
    DockingMode ApplyLook(unsigned command);

    // The family last applied; empty before the first look.
    std::optional<VisualManager> CurrentManager() const { return manager_; }
    // The Office 2007 colour style in force: the last one a look set, blue
    // before any did.
    Office2007Style CurrentColourStyle() const { return colourStyle_; }
    // Whether tabs follow the system theme; set by the Windows XP look and
    // never cleared afterwards.
    bool XpThemedTabs() const { return xpThemedTabs_; }

    // The application palette as the system gave it at start-up, before any
    // look; the maze's window colour is its base colour.
    const QPalette& StartupPalette() const { return startupPalette_; }
    // The name of the style the system gave the application at start-up.
    const QString& StartupStyleName() const { return startupStyle_; }

private:
    void ApplyAppearance(const LookAppearance& appearance);
    void SetBaseStyle(LookBaseStyle base);

    QApplication& application_;
    QString startupStyle_;
    QPalette startupPalette_;
    QPalette startupToolTipPalette_;
    std::optional<VisualManager> manager_;
    Office2007Style colourStyle_ = Office2007Style::Blue;
    bool xpThemedTabs_ = false;
};

} // namespace platform
