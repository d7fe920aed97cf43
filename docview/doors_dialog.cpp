/*
 * Lets the user pick an entrance and an exit on the rectangle's border. Index 0 is the entrance
 * and 1 the exit in both arrays; the constructor builds the rows, then shows the given doors, and
 * doors() reads them back. The widgets sit one above the stored values: side item 0 means no door,
 * and columns and rows are shown from 1.
 */
#include "docview/doors_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "res/window_texts.h"

CDoorsDlg::CDoorsDlg(const maze::Doors& doors, std::int32_t cols, std::int32_t rows, QWidget* parent)
    : DoorsDialogBase(parent), cols_(cols), rows_(rows) {
    // The layout has to exist before the rows, as AddRow fetches it again through layout().
    auto* form = new QFormLayout(this);
    AddRow(0, res::texts::Text(res::texts::kEntrance));
    AddRow(1, res::texts::Text(res::texts::kExit));
    ShowDoors(doors);
    AddButtons(form);
}

bool CDoorsDlg::SameDoorTwice() const {
    const maze::Doors shown = doors();
    // Two empty doors compare equal, so the entrance is tested first and having no doors at all is
    // not a clash.
    return shown.entrance && shown.entrance == shown.exit;
}

void CDoorsDlg::ShowDoors(const maze::Doors& doors) {
    int which = 0;
    for (const std::optional<maze::Door>& door : {doors.entrance, doors.exit}) {
        // The side goes first because changing it makes LimitIndex set the range. With 20 columns
        // and 10 rows, a door at top column index 15 would otherwise be cut from 16 to 10.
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
    // Called by hand, as the list took its first item before the connection below existed.
    LimitIndex(which);
    connect(side, &QComboBox::currentIndexChanged, this, [this, which] { LimitIndex(which); });
    WatchChoice(side, &QComboBox::currentIndexChanged);
    WatchChoice(index, &QSpinBox::valueChanged);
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
    // A shown number beyond the new range is pulled in; with no columns or rows the range is still
    // 1 to 1.
    index->setRange(1, std::max(1, across ? cols_ : rows_));
    const QString pattern = res::texts::Text(across ? res::texts::kDoorColumn : res::texts::kDoorRow);
    // Text before %1 becomes the prefix and the rest the suffix, so the wording decides where the
    // number stands.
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

docview::ChosenDoors CDoorsDlg::Chosen(docview::ChosenDoors chosen) const {
    // Replaces only the square grid's doors; the shaped ones and hardest pass through.
    chosen.square = doors();
    return chosen;
}
