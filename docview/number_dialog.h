#pragma once

#include <QDialog>

class QFormLayout;
class QSpinBox;

// Ends a dialog's form with `note` (one of res::texts, wrapped) and the OK
// and Cancel buttons.
void AddNoteAndButtons(QDialog& dialog, QFormLayout& form, const char* note);

// A small dialog asking for one whole number in a range, with a note under
// it: the dialogs of the maze menu's settings derive from it.
class CNumberDlg : public QDialog {
public:
    struct Texts {
        const char* title;   // each one of res::texts, shown translated
        const char* label;
        const char* suffix;
        const char* note;
    };

    CNumberDlg(const Texts& texts, int minimum, int maximum, int value, QWidget* parent = nullptr);

    int value() const;
    QSpinBox* valueBox() const { return value_; }

private:
    QSpinBox* value_;
};
