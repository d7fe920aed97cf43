/*
 * Turns menu templates into Qt menus by recursion: a popup entry becomes a QMenu, filled from its
 * nested template before its parent takes it in. The parent widget owns the new menu, and the menu
 * owns its actions. Commands reach the frame by their number.
 */
#include "platform/framework/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/framework/frame_window.h"
#include "platform/framework/prompt_string.h"
#include "platform/framework/translation.h"

namespace platform {

MenuBuilder::MenuBuilder(FrameWindow& frame, StringLookup strings) : frame_(frame), strings_(std::move(strings)) {}

void MenuBuilder::Fill(QMenuBar* bar, std::span<const MenuItemTemplate> items) const {
    for (const auto& item : items) {
        // Separators and plain items at the top level of a bar template are skipped; a bar takes
        // popups only.
        if (item.kind == MenuItemTemplate::Kind::Popup) bar->addMenu(MakePopup(bar, item));
    }
}

void MenuBuilder::Fill(QMenu* menu, std::span<const MenuItemTemplate> items) const {
    for (const auto& item : items) {
        switch (item.kind) {
        case MenuItemTemplate::Kind::Separator: menu->addSeparator(); break;
        case MenuItemTemplate::Kind::Popup: menu->addMenu(MakePopup(menu, item)); break;
        case MenuItemTemplate::Kind::Item: AddItem(menu, item); break;
        }
    }
}

QMenu* MenuBuilder::MakePopup(QWidget* parent, const MenuItemTemplate& item) const {
    auto* menu = new QMenu(Translated(kMenuContext, item.text), parent);
    Fill(menu, item.popup);
    QObject::connect(menu, &QMenu::aboutToShow, &frame_, [frame = &frame_] { frame->UpdateCommandUI(); });
    return menu;
}

void MenuBuilder::AddItem(QMenu* menu, const MenuItemTemplate& item) const {
    auto* action = new QAction(Translated(kMenuContext, item.text), menu);
    action->setData(item.id);
    action->setStatusTip(SplitPromptString(strings_(item.id)).prompt);
    menu->addAction(action);
    // Binding is the alternative to graying: a grayed item is disabled here and the frame is never
    // given its action.
    if (item.grayed) action->setEnabled(false);
    else frame_.BindAction(action, item.id);
}

} // namespace platform
