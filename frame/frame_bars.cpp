/*
 * Builds the frame's menu bar, standard tool bar and status bar, and registers each with the frame
 * under its command id. The list of bars in the menu is made from those registrations each time it
 * opens, so it follows bars added or removed later. CreateMenuBar and CreateToolBar must both run
 * before EnableDocking, which places the bars they made.
 */
#include "frame/frame_bars.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include "platform/framework/command_ids.h"
#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/indicator_status_bar.h"
#include "platform/framework/menu_builder.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

// The colour of a button image's background, drawn transparent.
const QColor kButtonBackground(192, 192, 192);

// The bars in the order the bar list shows them; user tool bars follow the
// standard one.
QList<platform::CommandId> BarOrder() {
    QList<platform::CommandId> order{platform::kIdViewMenuBar, platform::kIdViewToolBar};
    // Covers the whole range of user tool bar ids, both ends included, whether or not such a bar
    // exists; FillBarList skips the ids without one.
    for (uint id = platform::kIdUserToolBarFirst; id <= platform::kIdUserToolBarLast; ++id) {
        order.append(static_cast<platform::CommandId>(id));
    }
    order.append(platform::kIdViewStatusBar);
    return order;
}

// Searches depth first and returns the first match. An action that opens a submenu is only
// searched through, never returned itself, even if its data equals the id.
QAction* FindAction(const QList<QAction*>& actions, platform::CommandId id) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindAction(action->menu()->actions(), id)) return found;
        } else if (!action->isSeparator() && action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

FrameBars::FrameBars(platform::FrameWindow& frame, platform::FrameCustomization& customization)
    : frame_(frame), customization_(customization) {}

bool FrameBars::CreateMenuBar(const platform::MenuTemplate& menu) {
    menuBarHost_ = new QToolBar(QString::fromUtf8(platform::strings::kMenuBarName), &frame_);
    // QMainWindow tells tool bars apart by object name when it saves and restores its state, so a
    // changed name would no longer match a saved layout.
    menuBarHost_->setObjectName(QStringLiteral("MenuBar"));
    menuBar_ = new QMenuBar(menuBarHost_);
    // Keeps the menu inside its host tool bar on platforms that would otherwise move it to a
    // system-wide menu bar, leaving the host empty.
    menuBar_->setNativeMenuBar(false);
    platform::MenuBuilder(frame_, res::TableString).Fill(menuBar_, menu.items);
    menuBarHost_->addWidget(menuBar_);
    frame_.RegisterBar(platform::kIdViewMenuBar, menuBarHost_);
    // Has to come after Fill, since it searches the finished menu for the placeholder.
    ReplaceBarListPlaceholder();
    return true;
}

QAction* FrameBars::FindMenuAction(platform::CommandId id) const {
    return menuBar_ != nullptr ? FindAction(menuBar_->actions(), id) : nullptr;
}

void FrameBars::ReplaceBarListPlaceholder() {
    QAction* placeholder = FindMenuAction(platform::kIdViewToolBar);
    auto* menu = placeholder != nullptr ? qobject_cast<QMenu*>(placeholder->parent()) : nullptr;
    if (menu == nullptr) return;
    // The first opening clears the placeholder away along with the rest of that menu, so the menu
    // is held by pointer rather than looked up again. With the menu as context the connection ends
    // when the menu is destroyed, but the lambda also uses this object, which must live as long as
    // the menu can open.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        menu->clear();
        FillBarList(menu);
    });
}

void FrameBars::FillBarList(QMenu* menu) const {
    for (platform::CommandId id : BarOrder()) {
        QWidget* bar = frame_.GetBar(id);
        if (bar == nullptr) continue;
        QAction* entry = menu->addAction(bar->windowTitle());
        entry->setData(id);
        frame_.BindAction(entry, id);
    }
    menu->addSeparator();
    QAction* customize = menu->addAction(res::TableString(res::kIdsToolbarCustomize));
    customize->setData(res::kIdViewCustomize);
    frame_.BindAction(customize, res::kIdViewCustomize);
    // The entries were created a moment ago, so the frame is asked to update command states now,
    // before the menu appears.
    frame_.UpdateCommandUI();
}

bool FrameBars::CreateToolBar(const platform::ToolBarTemplate& toolBar, const QString& name) {
    const QPixmap strip(QString::fromLatin1(toolBar.imagePath));
    customization_.Catalog().AddToolBarImages(toolBar, strip, kButtonBackground);
    QList<platform::ToolBarButton> buttons;
    for (platform::CommandId id : toolBar.buttons) buttons.append({id, -1});
    toolBar_ = new platform::CustomizableToolBar(platform::kIdViewToolBar, name, frame_, customization_.Catalog(), buttons);
    toolBar_->setObjectName(QStringLiteral("StandardToolBar"));
    toolBar_->setIconSize(QSize(toolBar.buttonWidth, toolBar.buttonHeight));
    // Without the strip's image the buttons would have no pictures from it, so they show their
    // text instead.
    if (strip.isNull()) toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    frame_.RegisterBar(platform::kIdViewToolBar, toolBar_);
    customization_.AddToolBar(toolBar_);
    return true;
}

bool FrameBars::CreateStatusBar(std::span<const platform::IndicatorPane> panes) {
    statusBar_ = new platform::IndicatorStatusBar(res::TableString(res::kIdsIdleMessage), &frame_);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setWindowTitle(QString::fromUtf8(platform::strings::kStatusBarName));
    frame_.setStatusBar(statusBar_);
    statusBar_->SetIndicators(panes);
    frame_.RegisterBar(platform::kIdViewStatusBar, statusBar_);
    return true;
}

void FrameBars::AddAccelerators(const platform::AcceleratorTable& table) {
    for (const auto& entry : table.entries) frame_.AddAccelerator(QKeySequence(entry.key), entry.id);
}

void FrameBars::EnableDocking() {
    menuBarHost_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    frame_.addToolBar(Qt::TopToolBarArea, menuBarHost_);
    // The break starts a new row, which puts the standard tool bar below the menu bar instead of
    // beside it.
    frame_.addToolBarBreak(Qt::TopToolBarArea);
    frame_.addToolBar(Qt::TopToolBarArea, toolBar_);
}
