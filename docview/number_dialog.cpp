/*
 * Builds a form with one spin box from a set of text keys and lets AddNoteAndButtons finish it
 * with the note and buttons. That helper needs only a dialog and its form, so other dialogs can
 * end the same way.
 */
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
    // The range goes first because a spin box clamps to the range it has: under the default 0 to
    // 99 a value of 500 would become 99.
    value_->setRange(minimum, maximum);
    value_->setSuffix(res::texts::Text(texts.suffix));
    value_->setValue(value);
    form->addRow(res::texts::Text(texts.label), value_);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(value_))) label->setBuddy(value_);
    AddNoteAndButtons(*this, *form, texts.note);
}

void AddNoteAndButtons(QDialog& dialog, QFormLayout& form, const char* note) {
    auto* shown = new QLabel(res::texts::Text(note), &dialog);
    shown->setWordWrap(true);
    form.addRow(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The button box only emits signals; without these two connections neither button would close
    // the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(buttons);
}

int CNumberDlg::value() const { return value_->value(); }
