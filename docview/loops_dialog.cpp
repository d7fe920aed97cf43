#include "docview/loops_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "res/window_texts.h"

CLoopsDlg::CLoopsDlg(int percent, QWidget* parent) : QDialog(parent), percent_(new QSpinBox(this)) {
    setWindowTitle(res::texts::Text(res::texts::kLoopsTitle));
    auto* form = new QFormLayout(this);
    percent_->setRange(0, 100);
    percent_->setSuffix(QStringLiteral("%"));
    percent_->setValue(percent);
    form->addRow(res::texts::Text(res::texts::kLoopsShare), percent_);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(percent_))) label->setBuddy(percent_);
    auto* note = new QLabel(res::texts::Text(res::texts::kLoopsNote), this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int CLoopsDlg::percent() const { return percent_->value(); }
