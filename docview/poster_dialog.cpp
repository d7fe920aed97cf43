/*
 * Builds a form with two spin boxes, for the columns and rows of pages, above a note and the OK
 * and Cancel buttons.
 */
#include "docview/poster_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "render/poster_pages.h"
#include "res/window_texts.h"

CPosterDlg::CPosterDlg(int columns, int rows, QWidget* parent)
    : QDialog(parent), columns_(new QSpinBox(this)), rows_(new QSpinBox(this)) {
    setWindowTitle(res::texts::Text(res::texts::kPosterTitle));
    auto* form = new QFormLayout(this);
    // One pass sets up both boxes alike, and the order of the tuples is their order on the form.
    for (auto [box, value, label] : {std::tuple{columns_, columns, res::texts::kPosterColumns},
                                     std::tuple{rows_, rows, res::texts::kPosterRows}}) {
        // Must come before setValue, which clamps to the range: a stored 0 then shows as 1.
        box->setRange(1, render::kMaxPosterSide);
        box->setValue(value);
        form->addRow(res::texts::Text(label), box);
        if (auto* buddy = qobject_cast<QLabel*>(form->labelForField(box))) buddy->setBuddy(box);
    }
    auto* note = new QLabel(res::texts::Text(res::texts::kPosterNote), this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Both getters read the boxes as they stand, even after Cancel, so the caller has to check the
// dialog's result first.
int CPosterDlg::columns() const { return columns_->value(); }
int CPosterDlg::rows() const { return rows_->value(); }
