#include "docview/doors_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "res/window_texts.h"

CDoorsDlg::CDoorsDlg(const maze::Doors& doors, std::int32_t cols, std::int32_t rows, QWidget* parent)
    : QDialog(parent), cols_(cols), rows_(rows) {
    setWindowTitle(res::texts::Text(res::texts::kDoorsTitle));
    auto* form = new QFormLayout(this);
    AddRow(0, res::texts::Text(res::texts::kEntrance));
    AddRow(1, res::texts::Text(res::texts::kExit));
    ShowDoors(doors);
    hardest_ = new QPushButton(res::texts::Text(res::texts::kHardestDoors), this);
    hardest_->setAutoDefault(false);
    hardest_->hide();
    connect(hardest_, &QPushButton::clicked, this, [this] {
        if (!findHardest_) return;
        if (const std::optional<maze::Doors> found = findHardest_()) ShowDoors(*found);
    });
    form->addRow(hardest_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void CDoorsDlg::SetHardestDoors(std::function<std::optional<maze::Doors>()> find) {
    findHardest_ = std::move(find);
    hardest_->setVisible(static_cast<bool>(findHardest_));
}

void CDoorsDlg::ShowDoors(const maze::Doors& doors) {
    int which = 0;
    for (const std::optional<maze::Door>& door : {doors.entrance, doors.exit}) {
        sides_[which]->setCurrentIndex(door ? static_cast<int>(door->side) + 1 : 0);
        if (door) indices_[which]->setValue(door->index + 1);
        ++which;
    }
}

void CDoorsDlg::AddRow(int which, const QString& label) {
    auto* side = new QComboBox(this);
    for (const char* name : res::texts::kDoorSides) side->addItem(res::texts::Text(name));
    auto* index = new QSpinBox(this);
    sides_[which] = side;
    indices_[which] = index;
    LimitIndex(which);
    connect(side, &QComboBox::currentIndexChanged, this, [this, which] { LimitIndex(which); });
    auto* row = new QHBoxLayout;
    row->addWidget(side);
    row->addWidget(index, 1);
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(label, row);
    // The label's mnemonic goes to the side list.
    if (auto* text = qobject_cast<QLabel*>(form->labelForField(row))) text->setBuddy(side);
}

// Columns on the top and bottom, rows on the left and right, shown from 1
// as people count them (the command line counts from 0).
void CDoorsDlg::LimitIndex(int which) {
    const int side = sides_[which]->currentIndex();
    QSpinBox* index = indices_[which];
    index->setEnabled(side > 0);
    const bool across = side == 1 || side == 2;
    index->setRange(1, std::max(1, across ? cols_ : rows_));
    const QString pattern = res::texts::Text(across ? res::texts::kDoorColumn : res::texts::kDoorRow);
    index->setPrefix(pattern.section(QStringLiteral("%1"), 0, 0));
    index->setSuffix(pattern.section(QStringLiteral("%1"), 1));
}

maze::Doors CDoorsDlg::doors() const {
    maze::Doors doors;
    for (int which = 0; which < 2; ++which) {
        const int side = sides_[which]->currentIndex();
        if (side == 0) continue;
        const maze::Door door{static_cast<maze::Side>(side - 1), indices_[which]->value() - 1};
        (which == 0 ? doors.entrance : doors.exit) = door;
    }
    return doors;
}
