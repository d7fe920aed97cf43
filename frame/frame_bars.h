#pragma once

#include <QString>

#include "platform/framework/resource_types.h"

class QAction;
class QMenu;
class QMenuBar;
class QPixmap;
class QToolBar;

namespace platform {
class CustomizableToolBar;
class FrameCustomization;
class FrameWindow;
class IndicatorStatusBar;
} // namespace platform

// The main frame's bars: the menu bar (itself a bar that docks like the
// tool bars), the tool bar, the status bar and the keys, built from the
// resource tables; and the list of bars that shows and hides them.
class FrameBars {
public:
    FrameBars(platform::FrameWindow& frame, platform::FrameCustomization& customization);

    bool CreateMenuBar(const platform::MenuTemplate& menu);
    // Loads the buttons of `toolBar` with the images of its strip; without
    // the strip the buttons show their names. The bar is offered for
    // customization with its buttons as its defaults.
    bool CreateToolBar(const platform::ToolBarTemplate& toolBar, const QString& name);
    bool CreateStatusBar(std::span<const platform::IndicatorPane> panes);
    void AddAccelerators(const platform::AcceleratorTable& table);
    // Lets every bar dock at every side; the menu bar goes above the tool bar.
    void EnableDocking();

    // Fills `menu` with the frame's bars (user tool bars after the standard
    // ones), each checked while shown, then the customize item.
    void FillBarList(QMenu* menu) const;

    QMenuBar* menuBar() const { return menuBar_; }
    QToolBar* menuBarHost() const { return menuBarHost_; }
    platform::CustomizableToolBar* toolBar() const { return toolBar_; }
    platform::IndicatorStatusBar* statusBar() const { return statusBar_; }
    // The menu action carrying command `id`, searched through every popup.
    QAction* FindMenuAction(platform::CommandId id) const;

private:
    void ReplaceBarListPlaceholder();

    platform::FrameWindow& frame_;
    platform::FrameCustomization& customization_;
    QToolBar* menuBarHost_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    platform::CustomizableToolBar* toolBar_ = nullptr;
    platform::IndicatorStatusBar* statusBar_ = nullptr;
};
