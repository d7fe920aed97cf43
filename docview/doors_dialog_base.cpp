/*
 * Builds the rows the doors dialogs share and keeps the button, its note and hardestChosen_ in
 * step, since that state changes in SetHardestChosen alone; AddButtons has to run before the other
 * methods here that touch those widgets.
 */
#include "docview/doors_dialog_base.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/framework/prompts.h"
#include "res/window_texts.h"

DoorsDialogBase::DoorsDialogBase(QWidget* parent) : QDialog(parent) {
    setWindowTitle(res::texts::Text(res::texts::kDoorsTitle));
}

void DoorsDialogBase::AddButtons(QFormLayout* form) {
    hardest_ = new QPushButton(res::texts::Text(res::texts::kHardestDoors), this);
    // Otherwise Enter could press this button instead of OK.
    hardest_->setAutoDefault(false);
    hardest_->setCheckable(true);
    hardest_->hide();
    connect(hardest_, &QPushButton::clicked, this, [this] {
        // ShowChosen changes the boxes, and their signals reach the WatchChoice handlers; the flag
        // keeps those from taking the change for the user's own.
        showingFound_ = true;
        const std::optional<docview::ChosenDoors> found = findHardest_ ? findHardest_() : std::nullopt;
        if (found) ShowChosen(*found);
        showingFound_ = false;
        // The click has already toggled the button, so its check is set again: a failed search
        // leaves an unchosen button unchecked, and clicking a chosen one keeps it chosen.
        SetHardestChosen(found.has_value() || hardestChosen_);
    });
    form->addRow(hardest_);
    hardestNote_ = new QLabel(res::texts::Text(res::texts::kHardestDoorsChosen), this);
    hardestNote_->setWordWrap(true);
    hardestNote_->hide();
    form->addRow(hardestNote_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void DoorsDialogBase::SetHardestDoors(std::function<std::optional<docview::ChosenDoors>()> find) {
    findHardest_ = std::move(find);
    hardest_->setVisible(static_cast<bool>(findHardest_));
}

void DoorsDialogBase::SetHardestChosen(bool chosen) {
    hardestChosen_ = chosen;
    hardest_->setChecked(chosen);
    hardestNote_->setVisible(chosen);
    // The note wraps over several lines: the dialog grows to hold it
    // rather than squeeze the rows above into each other.
    adjustSize();
}

void DoorsDialogBase::accept() {
    if (SameDoorTwice()) {
        platform::Prompts::Current().Message(this, res::texts::Text(res::texts::kSameDoor),
                                             platform::MessageIcon::Warning);
        return;
    }
    QDialog::accept();
}
