/*
 * Lets the user pick a menu and take commands out of it or reset it. The combo box holds each
 * menu's title as text and its name as data, and that name is the key for every call to the
 * customization. After each change the list is filled again from there, so the page keeps no copy
 * of its own.
 */
#include "platform/framework/menus_page.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/framework/command_catalog.h"
#include "platform/framework/field_label.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/framework_strings.h"

namespace platform {

MenusPage::MenusPage(FrameCustomization& customization)
    : customization_(customization), menus_(new QComboBox(this)), items_(new QListWidget(this)) {
    for (const QString& name : customization.MenuNames()) menus_->addItem(customization.MenuTitle(name), name);
    auto* remove = new QPushButton(strings::Text(strings::kDeleteButton), this);
    auto* reset = new QPushButton(strings::Text(strings::kResetButton), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(FieldLabel(strings::kShowMenuLabel, menus_, this), 0, 0);
    layout->addWidget(menus_, 1, 0);
    layout->addWidget(FieldLabel(strings::kMenuItemsLabel, items_, this), 2, 0);
    layout->addWidget(items_, 3, 0, 3, 1);
    layout->addWidget(remove, 3, 1);
    layout->addWidget(reset, 4, 1);
    connect(remove, &QPushButton::clicked, this, [this] { RemoveItem(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetMenu(); });
    // Connected after the box is filled, since adding the first entry already changes the index;
    // the call below does the one initial fill.
    connect(menus_, &QComboBox::currentIndexChanged, this, [this] { FillItems(); });
    FillItems();
}

QString MenusPage::MenuName() const { return menus_->currentData().toString(); }

void MenusPage::FillItems() {
    items_->clear();
    for (QAction* action : customization_.MenuCommands(MenuName())) {
        // Both conditions are needed: an action that is merely invisible, as in a collapsed menu,
        // is still listed.
        if (!action->isVisible() && action->property("halvekRemovedByUser").toBool()) continue;
        auto* item = new QListWidgetItem(PlainMenuText(action->text()), items_);
        item->setData(Qt::UserRole, action->data());
    }
}

void MenusPage::RemoveItem() {
    const QListWidgetItem* item = items_->currentItem();
    // With no row selected there is nothing to remove.
    if (item == nullptr) return;
    customization_.RemoveMenuItem(MenuName(), static_cast<CommandId>(item->data(Qt::UserRole).toUInt()));
    FillItems();
}

void MenusPage::ResetMenu() {
    customization_.ResetMenu(MenuName());
    FillItems();
}

} // namespace platform
