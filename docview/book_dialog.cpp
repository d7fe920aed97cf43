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

constexpr std::array kPerPage{1, 2, 4, 6};

constexpr std::array kPapers{std::pair{CBookDlg::Paper::A4, res::texts::kPaperA4},
                             std::pair{CBookDlg::Paper::Letter, res::texts::kPaperLetter},
                             std::pair{CBookDlg::Paper::Book, res::texts::kPaperBook}};

// Adds a row whose label's mnemonic moves to `field`.
void AddRow(QFormLayout& form, const char* label, QWidget* field) {
    form.addRow(res::texts::Text(label), field);
    if (auto* shown = qobject_cast<QLabel*>(form.labelForField(field))) shown->setBuddy(field);
}

} // namespace

CBookDlg::CBookDlg(const Choice& choice, QWidget* parent)
    : QDialog(parent), count_(new QSpinBox(this)), perPage_(new QComboBox(this)), title_(new QLineEdit(this)),
      answers_(new QCheckBox(res::texts::Text(res::texts::kBookAnswers), this)), paper_(new QComboBox(this)) {
    setWindowTitle(res::texts::Text(res::texts::kBookTitle));
    auto* form = new QFormLayout(this);
    count_->setRange(1, kMaxCount);
    count_->setValue(choice.count);
    AddRow(*form, res::texts::kBookCount, count_);
    for (int perPage : kPerPage) {
        perPage_->addItem(QString::number(perPage), perPage);
        if (perPage == choice.perPage) perPage_->setCurrentIndex(perPage_->count() - 1);
    }
    AddRow(*form, res::texts::kBookPerPage, perPage_);
    title_->setText(choice.title);
    AddRow(*form, res::texts::kBookHeading, title_);
    for (const auto& [paper, text] : kPapers) {
        paper_->addItem(res::texts::Text(text));
        if (paper == choice.paper) paper_->setCurrentIndex(paper_->count() - 1);
    }
    AddRow(*form, res::texts::kBookPaper, paper_);
    answers_->setChecked(choice.answers);
    form->addRow(answers_);
    AddNoteAndButtons(*this, *form, res::texts::kBookNote);
}

CBookDlg::Choice CBookDlg::choice() const {
    return {count_->value(), perPage_->currentData().toInt(), title_->text().trimmed(), answers_->isChecked(),
            kPapers[static_cast<std::size_t>(std::max(0, paper_->currentIndex()))].first};
}
