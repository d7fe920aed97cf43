/*
 * Lets the user view and change the keys of a frame's commands. A category fills the command list,
 * the current command fills the key list, and the buttons act on the frame's KeyboardMap directly,
 * so a change works at once with no apply step. The lists are only views: after each change
 * FillKeys reads the map again. Items carry the command id or key sequence in Qt::UserRole, which
 * the handlers use instead of the visible text.
 */
#include "platform/framework/keyboard_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/framework/field_label.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/keyboard_map.h"

namespace platform {

KeyboardPage::KeyboardPage(FrameCustomization& customization)
    : customization_(customization),
      categories_(new QComboBox(this)),
      commands_(new QListWidget(this)),
      keys_(new QListWidget(this)),
      newKey_(new QKeySequenceEdit(this)),
      owner_(new QLabel(this)) {
    // Filled before the signals are connected: adding the first entry selects it, which would
    // otherwise call FillCommands early. The constructor calls it once at the end.
    categories_->addItems(customization.Catalog().Categories());
    auto* assign = new QPushButton(strings::Text(strings::kAssignButton), this);
    auto* remove = new QPushButton(strings::Text(strings::kRemoveKeyButton), this);
    auto* reset = new QPushButton(strings::Text(strings::kResetAllButton), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(FieldLabel(strings::kCategoriesLabel, categories_, this), 0, 0);
    layout->addWidget(categories_, 1, 0);
    layout->addWidget(FieldLabel(strings::kCommandsLabel, commands_, this), 2, 0);
    // Spans four rows, 3 to 6, to stand beside the key fields in the next column.
    layout->addWidget(commands_, 3, 0, 4, 1);
    layout->addWidget(FieldLabel(strings::kCurrentKeysLabel, keys_, this), 0, 1);
    layout->addWidget(keys_, 1, 1, 2, 1);
    layout->addWidget(FieldLabel(strings::kNewKeyLabel, newKey_, this), 3, 1);
    layout->addWidget(newKey_, 4, 1);
    layout->addWidget(owner_, 5, 1);
    layout->addWidget(assign, 0, 2);
    layout->addWidget(remove, 1, 2);
    layout->addWidget(reset, 2, 2);
    connect(assign, &QPushButton::clicked, this, [this] { Assign(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveKey(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetAll(); });
    connect(categories_, &QComboBox::currentIndexChanged, this, [this] { FillCommands(); });
    connect(commands_, &QListWidget::currentRowChanged, this, [this] { FillKeys(); });
    connect(newKey_, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence& key) {
        const CommandId owner = customization_.Frame().Keyboard().CommandOf(key);
        // Owner 0 means the key is free, which blanks the label.
        owner_->setText(owner != 0 ? strings::Text(strings::kKeyOwner).arg(customization_.Catalog().Name(owner)) : QString());
    });
    FillCommands();
}

void KeyboardPage::FillCommands() {
    commands_->clear();
    for (const CommandCatalog::Command& command : customization_.Catalog().Commands(categories_->currentText())) {
        // Passing the list to the constructor appends the item and gives the list ownership.
        auto* item = new QListWidgetItem(command.name, commands_);
        item->setData(Qt::UserRole, command.id);
    }
    // Going from no current row to row 0 emits currentRowChanged, which fills the key list. In an
    // empty category no row becomes current and the key list stays empty.
    commands_->setCurrentRow(0);
}

void KeyboardPage::FillKeys() {
    // Cleared before the check, so no keys of an earlier command remain when none is current.
    keys_->clear();
    const QListWidgetItem* item = commands_->currentItem();
    if (item == nullptr) return;
    const auto id = static_cast<CommandId>(item->data(Qt::UserRole).toUInt());
    for (const QKeySequence& key : customization_.Frame().Keyboard().Keys(id)) {
        auto* entry = new QListWidgetItem(key.toString(QKeySequence::NativeText), keys_);
        // Stores the sequence itself, so RemoveKey need not parse the native text back.
        entry->setData(Qt::UserRole, key);
    }
}

void KeyboardPage::Assign() {
    const QListWidgetItem* item = commands_->currentItem();
    if (item == nullptr || newKey_->keySequence().isEmpty()) return;
    // Also takes the key from another command that holds it; the owner label has named that
    // command beforehand.
    customization_.Frame().Keyboard().Assign(static_cast<CommandId>(item->data(Qt::UserRole).toUInt()),
                                              newKey_->keySequence());
    // Clearing emits keySequenceChanged with an empty sequence, which blanks the owner label too.
    newKey_->clear();
    FillKeys();
}

void KeyboardPage::RemoveKey() {
    const QListWidgetItem* command = commands_->currentItem();
    const QListWidgetItem* key = keys_->currentItem();
    if (command == nullptr || key == nullptr) return;
    customization_.Frame().Keyboard().Remove(static_cast<CommandId>(command->data(Qt::UserRole).toUInt()),
                                              key->data(Qt::UserRole).value<QKeySequence>());
    FillKeys();
}

void KeyboardPage::ResetAll() {
    // Restores the defaults of the whole window, not just of the selected command or category.
    customization_.Frame().Keyboard().Reset();
    FillKeys();
}

} // namespace platform
