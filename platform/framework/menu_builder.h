#pragma once

#include <QString>
#include <functional>
#include <span>

#include "platform/framework/resource_types.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class FrameWindow;

// Builds menus from templates. Each item becomes an action bound to its
// command in `frame`, carrying the command number in its data and its
// status prompt; each menu brings its items up to date as it opens.
class MenuBuilder {
public:
    using StringLookup = std::function<QString(unsigned id)>;

    MenuBuilder(FrameWindow& frame, StringLookup strings);

    void Fill(QMenuBar* bar, std::span<const MenuItemTemplate> items) const;
    void Fill(QMenu* menu, std::span<const MenuItemTemplate> items) const;

private:
    QMenu* MakePopup(QWidget* parent, const MenuItemTemplate& item) const;
    void AddItem(QMenu* menu, const MenuItemTemplate& item) const;

    FrameWindow& frame_;
    StringLookup strings_;
};

} // namespace platform
