#pragma once

#include <QDialog>

#include "book/recipe/book_recipe.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The dialog of 迷宫 > 练习册: how many mazes the book holds, how many a
// page, its title, whether answer pages follow and the paper: the parts
// of a book's recipe that are the book's own, the mazes being the window's.
class CBookDlg : public QDialog {
public:
    static constexpr int kMaxCount = 1000;

    // What the dialog offers before anything is chosen: ten mazes, one a
    // page, with answers, on A4.
    static book::BookRecipe FirstChoice();

    // Opens on the count, mazes a page, title, answers and paper of `choice`.
    explicit CBookDlg(const book::BookRecipe& choice, QWidget* parent = nullptr);

    // The recipe the dialog opened on with what its fields hold; the count
    // is from 1 to kMaxCount and the title loses the spaces round it.
    book::BookRecipe choice() const;

    QSpinBox* countBox() const { return count_; }
    QComboBox* perPageBox() const { return perPage_; }
    QLineEdit* titleEdit() const { return title_; }
    QCheckBox* answersBox() const { return answers_; }
    QComboBox* paperBox() const { return paper_; }

private:
    book::BookRecipe given_;
    QSpinBox* count_;
    QComboBox* perPage_;
    QLineEdit* title_;
    QCheckBox* answers_;
    QComboBox* paper_;
};
