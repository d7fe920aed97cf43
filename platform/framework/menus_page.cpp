#include "platform/framework/menus_page.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/framework/frame_customization.h"

namespace platform {

MenusPage::MenusPage(FrameCustomization& customization)
    : customization_(customization), menus_(new QComboBox(this)), items_(new QListWidget(this)) {
    menus_->addItems(customization.MenuNames());
    auto* remove = new QPushButton(QStringLiteral("删除(&D)"), this);
    auto* reset = new QPushButton(QStringLiteral("重置(&R)"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("显示菜单(&S):"), this), 0, 0);
    layout->addWidget(menus_, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("命令(&C):"), this), 2, 0);
    layout->addWidget(items_, 3, 0, 3, 1);
    layout->addWidget(remove, 3, 1);
    layout->addWidget(reset, 4, 1);
    connect(remove, &QPushButton::clicked, this, [this] { RemoveItem(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetMenu(); });
    connect(menus_, &QComboBox::currentIndexChanged, this, [this] { FillItems(); });
    FillItems();
}

void MenusPage::FillItems() {
    items_->clear();
    for (QAction* action : customization_.MenuCommands(menus_->currentText())) {
        if (!action->isVisible() && action->property("halvekRemovedByUser").toBool()) continue;
        auto* item = new QListWidgetItem(action->text().section(QLatin1Char('\t'), 0, 0), items_);
        item->setData(Qt::UserRole, action->data());
    }
}

void MenusPage::RemoveItem() {
    const QListWidgetItem* item = items_->currentItem();
    if (item == nullptr) return;
    customization_.RemoveMenuItem(menus_->currentText(), static_cast<CommandId>(item->data(Qt::UserRole).toUInt()));
    FillItems();
}

void MenusPage::ResetMenu() {
    customization_.ResetMenu(menus_->currentText());
    FillItems();
}

} // namespace platform
