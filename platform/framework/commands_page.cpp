/*
 * Shows the catalog's categories beside the commands of the chosen one, with the prompt of the
 * current command below. Choosing a category refills the command list, and each item carries its
 * command number in Qt::UserRole, which both the description and the drag data read back. The page
 * changes no tool bar itself: a drag only hands over a payload that the bar under the drop
 * decodes.
 */
#include "platform/framework/commands_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/field_label.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/frame_customization.h"

namespace platform {
namespace {

// A command list whose items drag as tool-bar buttons.
class CommandList : public QListWidget {
protected:
    // Tool bars accept a drag by this format alone.
    QStringList mimeTypes() const override { return {QLatin1String(CustomizableToolBar::kButtonMimeType)}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        // Without data the view starts no drag.
        if (items.isEmpty()) return nullptr;
        const auto id = static_cast<CommandId>(items.first()->data(Qt::UserRole).toUInt());
        // The −1 stands for no user image, so the new button shows the catalog's icon.
        return CustomizableToolBar::ButtonMimeData({id, -1});
    }
};

} // namespace

CommandsPage::CommandsPage(FrameCustomization& customization)
    : customization_(customization),
      categories_(new QListWidget(this)),
      commands_(new CommandList),
      description_(new QLabel(this)) {
    categories_->addItems(customization.Catalog().Categories());
    categories_->addItem(strings::Text(strings::kAllCommands));
    commands_->setParent(this);
    commands_->setDragEnabled(true);
    commands_->setDragDropMode(QAbstractItemView::DragOnly);
    description_->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(strings::Text(strings::kCommandsHint), this), 0, 0, 1, 2);
    layout->addWidget(FieldLabel(strings::kCategoriesLabel, categories_, this), 1, 0);
    layout->addWidget(FieldLabel(strings::kCommandsLabel, commands_, this), 1, 1);
    layout->addWidget(categories_, 2, 0);
    layout->addWidget(commands_, 2, 1);
    layout->addWidget(description_, 3, 0, 1, 2);
    connect(categories_, &QListWidget::currentRowChanged, this, [this] { ShowCategory(); });
    connect(commands_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        const auto id = item != nullptr ? static_cast<CommandId>(item->data(Qt::UserRole).toUInt()) : CommandId{0};
        description_->setText(id != 0 ? customization_.Catalog().Prompt(id) : QString());
    });
    // Comes after the connections, so that this first selection already fills the command list.
    categories_->setCurrentRow(0);
}

void CommandsPage::ShowCategory() {
    commands_->clear();
    const QListWidgetItem* current = categories_->currentItem();
    if (current == nullptr) return;
    // An empty category asks the catalog for all commands; the extra row is told apart by its
    // text.
    const QString category = current->text() == strings::Text(strings::kAllCommands) ? QString() : current->text();
    const CommandCatalog& catalog = customization_.Catalog();
    for (const CommandCatalog::Command& command : catalog.Commands(category)) {
        // Passing the list as parent appends the item and gives the list ownership.
        auto* item = new QListWidgetItem(catalog.Icon(command.id), command.name, commands_);
        item->setData(Qt::UserRole, command.id);
    }
}

} // namespace platform
