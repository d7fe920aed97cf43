#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "docview/book_dialog.h"
#include "res/window_texts.h"
#include "tests/framework/gui_test_environment.h"

namespace {

using Paper = CBookDlg::Paper;

struct FillCase {
    int count;          // typed into the count box
    int perPageIndex;   // chosen in the list of 1, 2, 4, 6
    QString title;
    bool answers;
    int paperIndex;     // chosen in the list of papers
    CBookDlg::Choice expected;
};

class BookDialogTest : public gui_test::GuiTest, public testing::WithParamInterface<FillCase> {};

// What the fields hold is what the dialog answers; a count beyond the
// range stays within it, and the title loses the spaces round it.
TEST_P(BookDialogTest, TheFieldsGiveTheChoice) {
    const FillCase& c = GetParam();
    CBookDlg dialog({});
    dialog.countBox()->setValue(c.count);
    dialog.perPageBox()->setCurrentIndex(c.perPageIndex);
    dialog.titleEdit()->setText(c.title);
    dialog.answersBox()->setChecked(c.answers);
    dialog.paperBox()->setCurrentIndex(c.paperIndex);
    const CBookDlg::Choice got = dialog.choice();
    EXPECT_EQ(got.count, c.expected.count);
    EXPECT_EQ(got.perPage, c.expected.perPage);
    EXPECT_EQ(got.title, c.expected.title);
    EXPECT_EQ(got.answers, c.expected.answers);
    EXPECT_EQ(got.paper, c.expected.paper);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BookDialogTest,
    testing::Values(FillCase{1, 0, QString(), false, 0, {1, 1, QString(), false, Paper::A4}},
                    FillCase{12, 1, QStringLiteral("  第一册 "), true, 1, {12, 2, QStringLiteral("第一册"), true, Paper::Letter}},
                    FillCase{1000, 2, QStringLiteral("Book"), true, 2, {1000, 4, QStringLiteral("Book"), true, Paper::Book}},
                    FillCase{7, 3, QStringLiteral("x"), false, 0, {7, 6, QStringLiteral("x"), false, Paper::A4}},
                    FillCase{0, 0, QString(), true, 0, {1, 1, QString(), true, Paper::A4}},
                    FillCase{5000, 0, QString(), true, 0, {1000, 1, QString(), true, Paper::A4}}));

struct OpenCase {
    CBookDlg::Choice given;
};

class BookDialogOpenTest : public gui_test::GuiTest, public testing::WithParamInterface<OpenCase> {};

// The dialog opens on the choice it is given, so the last one comes back.
TEST_P(BookDialogOpenTest, OpensOnTheChoiceGiven) {
    const CBookDlg::Choice& given = GetParam().given;
    const CBookDlg dialog(given);
    const CBookDlg::Choice got = dialog.choice();
    EXPECT_EQ(got.count, given.count);
    EXPECT_EQ(got.perPage, given.perPage);
    EXPECT_EQ(got.title, given.title);
    EXPECT_EQ(got.answers, given.answers);
    EXPECT_EQ(got.paper, given.paper);
}

INSTANTIATE_TEST_SUITE_P(Rows, BookDialogOpenTest,
                         testing::Values(OpenCase{{10, 1, QString(), true, Paper::A4}},
                                         OpenCase{{3, 6, QStringLiteral("T"), false, Paper::Book}},
                                         OpenCase{{999, 4, QStringLiteral("迷宫"), true, Paper::Letter}}));

TEST(BookDialogTexts, TheFieldsAreLabelledAndTheRangesAreThoseOfABook) {
    gui_test::Application();
    const CBookDlg dialog({});
    EXPECT_EQ(dialog.windowTitle(), res::texts::Text(res::texts::kBookTitle));
    EXPECT_EQ(dialog.countBox()->minimum(), 1);
    EXPECT_EQ(dialog.countBox()->maximum(), 1000);
    QStringList perPage;
    for (int i = 0; i < dialog.perPageBox()->count(); ++i) perPage << dialog.perPageBox()->itemText(i);
    EXPECT_EQ(perPage, (QStringList{"1", "2", "4", "6"}));
    QStringList papers;
    for (int i = 0; i < dialog.paperBox()->count(); ++i) papers << dialog.paperBox()->itemText(i);
    EXPECT_EQ(papers, (QStringList{res::texts::Text(res::texts::kPaperA4), res::texts::Text(res::texts::kPaperLetter),
                                   res::texts::Text(res::texts::kPaperBook)}));
    // Each field is reached by its label's mnemonic.
    QStringList buddies;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() != nullptr) buddies << label->text();
    for (const char* text : {res::texts::kBookCount, res::texts::kBookPerPage, res::texts::kBookHeading,
                             res::texts::kBookPaper})
        EXPECT_TRUE(buddies.contains(res::texts::Text(text))) << text;
}

} // namespace
