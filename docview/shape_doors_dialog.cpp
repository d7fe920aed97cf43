#include "docview/shape_doors_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "res/window_texts.h"

CShapeDoorsDlg::CShapeDoorsDlg(const docview::ShapeDoors& doors, std::int64_t outerSides, bool hasCentre,
                               QWidget* parent)
    : QDialog(parent), outerSides_(outerSides), hasCentre_(hasCentre) {
    setWindowTitle(res::texts::Text(res::texts::kDoorsTitle));
    auto* form = new QFormLayout(this);
    AddRow(0, res::texts::Text(res::texts::kEntrance));
    AddRow(1, res::texts::Text(res::texts::kExit));
    for (int which = 0; which < 2; ++which) {
        const std::optional<shape::ShapeDoor>& door = doors[which];
        if (!door) continue;
        const bool centre = door->kind == shape::ShapeDoor::Kind::Centre;
        if (centre && !hasCentre_) continue;
        if (!centre && door->index >= outerSides_) continue;
        places_[which]->setCurrentIndex(centre ? kCentre : kOuter);
        if (!centre) indices_[which]->setValue(door->index);
    }
    auto* count = new QLabel(res::texts::Text(res::texts::kOuterSideCount).arg(outerSides_), this);
    count->setWordWrap(true);
    form->addRow(count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void CShapeDoorsDlg::AddRow(int which, const QString& label) {
    auto* place = new QComboBox(this);
    place->addItem(res::texts::Text(res::texts::kDoorSides[0]));
    place->addItem(res::texts::Text(res::texts::kOuterSide));
    if (hasCentre_) place->addItem(res::texts::Text(res::texts::kDoorCentre));
    place->setEnabled(outerSides_ > 0 || hasCentre_);
    auto* index = new QSpinBox(this);
    const int last = static_cast<int>(std::min<std::int64_t>(outerSides_ - 1, std::numeric_limits<int>::max()));
    index->setRange(0, std::max(0, last));
    const QString pattern = res::texts::Text(res::texts::kOuterSideIndex);
    index->setPrefix(pattern.section(QStringLiteral("%1"), 0, 0));
    index->setSuffix(pattern.section(QStringLiteral("%1"), 1));
    index->setEnabled(false);
    places_[which] = place;
    indices_[which] = index;
    connect(place, &QComboBox::currentIndexChanged, this, [index](int chosen) { index->setEnabled(chosen == kOuter); });
    auto* row = new QHBoxLayout;
    row->addWidget(place);
    row->addWidget(index, 1);
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(label, row);
    if (auto* text = qobject_cast<QLabel*>(form->labelForField(row))) text->setBuddy(place);
}

docview::ShapeDoors CShapeDoorsDlg::doors() const {
    docview::ShapeDoors doors;
    for (int which = 0; which < 2; ++which) {
        switch (places_[which]->currentIndex()) {
        case kOuter: doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, indices_[which]->value()}; break;
        case kCentre: doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Centre, 0}; break;
        default: break;
        }
    }
    return doors;
}
