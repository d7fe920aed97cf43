#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The dialog of 迷宫 > 练习册: how many mazes the book holds, how many a
// page, its title, whether answer pages follow and the paper.
class CBookDlg : public QDialog {
public:
    // The papers offered, in the order of the list.
    enum class Paper { A4, Letter, Book };

    struct Choice {
        int count = 10;       // 1 to kMaxCount
        int perPage = 1;      // 1, 2, 4 or 6
        QString title;        // none when empty
        bool answers = true;
        Paper paper = Paper::A4;
    };
    static constexpr int kMaxCount = 1000;

    explicit CBookDlg(const Choice& choice, QWidget* parent = nullptr);

    Choice choice() const;

    QSpinBox* countBox() const { return count_; }
    QComboBox* perPageBox() const { return perPage_; }
    QLineEdit* titleEdit() const { return title_; }
    QCheckBox* answersBox() const { return answers_; }
    QComboBox* paperBox() const { return paper_; }

private:
    QSpinBox* count_;
    QComboBox* perPage_;
    QLineEdit* title_;
    QCheckBox* answers_;
    QComboBox* paper_;
};
