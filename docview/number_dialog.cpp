#include "docview/number_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "res/window_texts.h"

CNumberDlg::CNumberDlg(const Texts& texts, int minimum, int maximum, int value, QWidget* parent)
    : QDialog(parent), value_(new QSpinBox(this)) {
    setWindowTitle(res::texts::Text(texts.title));
    auto* form = new QFormLayout(this);
    value_->setRange(minimum, maximum);
    value_->setSuffix(res::texts::Text(texts.suffix));
    value_->setValue(value);
    form->addRow(res::texts::Text(texts.label), value_);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(value_))) label->setBuddy(value_);
    auto* note = new QLabel(res::texts::Text(texts.note), this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int CNumberDlg::value() const { return value_->value(); }
