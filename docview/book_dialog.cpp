/*
 * Builds the workbook dialog's form and turns it back into a recipe. The constructor copies the
 * given recipe into given_ and the fields, and choice() lays the fields' values over that copy.
 * Mazes a page travel as item data, while the paper is found by its position, so the paper list
 * must stay in the order of book::kPapers.
 */
#include "docview/book_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <array>

#include "docview/number_dialog.h"
#include "res/window_texts.h"

namespace {

// The papers' names in the window, in the order of book::kPapers.
constexpr std::array kPaperTexts{res::texts::kPaperA4,     res::texts::kPaperLetter,  res::texts::kPaperBook,
                                 res::texts::kPaper6x9,    res::texts::kPaper8x10,    res::texts::kPaper8_5x11};

// Adds a row whose label's mnemonic moves to `field`.
void AddRow(QFormLayout& form, const char* label, QWidget* field) {
    form.addRow(res::texts::Text(label), field);
    if (auto* shown = qobject_cast<QLabel*>(form.labelForField(field))) shown->setBuddy(field);
}

} // namespace

// Mazes a page, paper and whatever else is not set here keep BookRecipe's own defaults.
book::BookRecipe CBookDlg::FirstChoice() {
    book::BookRecipe choice;
    choice.count = 10;
    choice.answers = true;
    return choice;
}

CBookDlg::CBookDlg(const book::BookRecipe& choice, QWidget* parent)
    : QDialog(parent), given_(choice), count_(new QSpinBox(this)), perPage_(new QComboBox(this)), title_(new QLineEdit(this)),
      answers_(new QCheckBox(res::texts::Text(res::texts::kBookAnswers), this)), paper_(new QComboBox(this)) {
    setWindowTitle(res::texts::Text(res::texts::kBookTitle));
    auto* form = new QFormLayout(this);
    // The range comes first because a spin box clamps setValue to its current range, by default 0
    // to 99: a count of 250 would open as 99.
    count_->setRange(1, kMaxCount);
    count_->setValue(choice.count);
    AddRow(*form, res::texts::kBookCount, count_);
    for (int perPage : book::kPerPageChoices) {
        perPage_->addItem(QString::number(perPage), perPage);
        // When no item matches, the box stays on its first one, which Qt selects as it is added.
        if (perPage == choice.perPage) perPage_->setCurrentIndex(perPage_->count() - 1);
    }
    AddRow(*form, res::texts::kBookPerPage, perPage_);
    title_->setText(QString::fromStdString(choice.title));
    AddRow(*form, res::texts::kBookHeading, title_);
    static_assert(kPaperTexts.size() == std::size(book::kPapers));
    for (std::size_t i = 0; i < kPaperTexts.size(); ++i) {
        paper_->addItem(res::texts::Text(kPaperTexts[i]));
        if (book::kPapers[i].paper == choice.paper) paper_->setCurrentIndex(paper_->count() - 1);
    }
    AddRow(*form, res::texts::kBookPaper, paper_);
    answers_->setChecked(choice.answers);
    form->addRow(answers_);
    AddNoteAndButtons(*this, *form, res::texts::kBookNote);
}

book::BookRecipe CBookDlg::choice() const {
    // Starting from given_ carries through what the dialog has no field for, such as the maze and
    // the wall width.
    book::BookRecipe choice = given_;
    choice.count = count_->value();
    choice.perPage = perPage_->currentData().toInt();
    choice.title = title_->text().trimmed().toStdString();
    choice.answers = answers_->isChecked();
    // With nothing selected the index is -1, which becomes 0, the first paper.
    choice.paper = book::kPapers[static_cast<std::size_t>(std::max(0, paper_->currentIndex()))].paper;
    return choice;
}
