/*
 * Lets the user pick an entrance and an exit, each as a pair of a place list and a number box. The
 * constructor builds both rows and then fills them from the given doors; afterwards the widgets
 * alone hold the choice, and doors() reads it back from them. The boxes count outer sides from 1
 * while ShapeDoor counts from 0, so the two conversions must stay in step.
 */
#include "docview/shape_doors_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "res/window_texts.h"

CShapeDoorsDlg::CShapeDoorsDlg(const docview::ShapeDoors& doors, std::int64_t outerSides, bool hasCentre,
                               QWidget* parent)
    : DoorsDialogBase(parent), outerSides_(outerSides), hasCentre_(hasCentre) {
    auto* form = new QFormLayout(this);
    AddRow(0, res::texts::Text(res::texts::kEntrance));
    AddRow(1, res::texts::Text(res::texts::kExit));
    // Both rows must exist by now, since this writes to their boxes; the list's change signal then
    // enables the number box of an outer door.
    ShowDoors(doors);
    auto* count = new QLabel(res::texts::Text(res::texts::kOuterSideCount).arg(outerSides_), this);
    count->setWordWrap(true);
    form->addRow(count);
    AddButtons(form);
}

// Doors that do not fit this shape show as none.
void CShapeDoorsDlg::ShowDoors(const docview::ShapeDoors& doors) {
    for (int which = 0; which < 2; ++which) {
        const std::optional<shape::ShapeDoor>& door = doors[which];
        const bool centre = door && door->kind == shape::ShapeDoor::Kind::Centre;
        // With 12 outer sides, index 11 fits and shows as 12, while index 12 shows as none.
        const bool fits = door && (centre ? hasCentre_ : door->index < outerSides_);
        places_[which]->setCurrentIndex(!fits ? kNone : centre ? kCentre : kOuter);
        if (fits && !centre) indices_[which]->setValue(door->index + 1);
    }
}

bool CShapeDoorsDlg::SameDoorTwice() const {
    const docview::ShapeDoors shown = doors();
    // Two rows at none are not the same door, hence the test of the first.
    return shown[0] && shown[0] == shown[1];
}

void CShapeDoorsDlg::AddRow(int which, const QString& label) {
    auto* place = new QComboBox(this);
    place->addItem(res::texts::Text(res::texts::kDoorSides[0]));
    place->addItem(res::texts::Text(res::texts::kOuterSide));
    if (hasCentre_) place->addItem(res::texts::Text(res::texts::kDoorCentre));
    place->setEnabled(outerSides_ > 0 || hasCentre_);
    auto* index = new QSpinBox(this);
    // Capped one below the int maximum so that last + 1 cannot overflow. 12 sides give a range of
    // 1 to 12; no sides give last = -1, and the range stays 1 to 1.
    const int last = static_cast<int>(std::min<std::int64_t>(outerSides_ - 1, std::numeric_limits<int>::max() - 1));
    index->setRange(1, std::max(1, last + 1));
    const QString pattern = res::texts::Text(res::texts::kOuterSideIndex);
    index->setPrefix(pattern.section(QStringLiteral("%1"), 0, 0));
    index->setSuffix(pattern.section(QStringLiteral("%1"), 1));
    index->setEnabled(false);
    places_[which] = place;
    indices_[which] = index;
    connect(place, &QComboBox::currentIndexChanged, this, [index](int chosen) { index->setEnabled(chosen == kOuter); });
    WatchChoice(place, &QComboBox::currentIndexChanged);
    WatchChoice(index, &QSpinBox::valueChanged);
    auto* row = new QHBoxLayout;
    row->addWidget(place);
    row->addWidget(index, 1);
    // Relies on the constructor having installed the form layout first.
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(label, row);
    if (auto* text = qobject_cast<QLabel*>(form->labelForField(row))) text->setBuddy(place);
}

docview::ShapeDoors CShapeDoorsDlg::doors() const {
    docview::ShapeDoors doors;
    for (int which = 0; which < 2; ++which) {
        switch (places_[which]->currentIndex()) {
        case kOuter: doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, indices_[which]->value() - 1}; break;
        // The index is fixed at 0 so that two centre doors compare equal.
        case kCentre: doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Centre, 0}; break;
        default: break;
        }
    }
    return doors;
}

docview::ChosenDoors CShapeDoorsDlg::Chosen(docview::ChosenDoors chosen) const {
    chosen.shaped = doors();
    return chosen;
}
