#include "docview/wall_width_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "docview/shape_choice.h"
#include "res/window_texts.h"

CWallWidthDlg::CWallWidthDlg(int width, QWidget* parent) : QDialog(parent), width_(new QSpinBox(this)) {
    setWindowTitle(res::texts::Text(res::texts::kWallWidthTitle));
    auto* form = new QFormLayout(this);
    width_->setRange(1, docview::kMaxWallWidth);
    width_->setSuffix(res::texts::Text(res::texts::kWallWidthSuffix));
    width_->setValue(width);
    form->addRow(res::texts::Text(res::texts::kWallWidthLabel), width_);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(width_))) label->setBuddy(width_);
    auto* note = new QLabel(res::texts::Text(res::texts::kWallWidthNote), this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int CWallWidthDlg::width() const { return width_->value(); }
