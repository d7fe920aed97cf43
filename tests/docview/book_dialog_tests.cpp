/*
 * Drives the book dialog through its widgets and reads the recipe back with choice(). One
 * parameterised suite sets the fields from a FillCase and compares the result. The other opens the
 * dialog on a recipe and expects the shown values back untouched. The plain tests after them cover
 * recipe members that have no field, the starting values, the order of the two lists and the label
 * buddies. The GuiTest base or a call of gui_test::Application() comes before the first widget,
 * because Qt widgets need an application object.
 */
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

using book::Paper;

// Sets the five values the dialog shows and leaves the rest of the recipe at its defaults, which
// the tests using this helper do not compare.
book::BookRecipe Choice(int count, int perPage, std::string title, bool answers, Paper paper) {
    book::BookRecipe choice;
    choice.count = count;
    choice.perPage = perPage;
    choice.title = std::move(title);
    choice.answers = answers;
    choice.paper = paper;
    return choice;
}

// The two list members are positions, not values: a perPageIndex of 3 stands for 6 mazes on a
// page.
struct FillCase {
    int count;          // typed into the count box
    int perPageIndex;   // chosen in the list of 1, 2, 4, 6
    QString title;
    bool answers;
    int paperIndex;     // chosen in the list of papers
    // Holds the values after clamping and trimming, so it can differ from what the row puts in.
    book::BookRecipe expected;
};

class BookDialogTest : public gui_test::GuiTest, public testing::WithParamInterface<FillCase> {};

// What the fields hold is what the dialog answers; a count beyond the
// range stays within it, and the title loses the spaces round it.
TEST_P(BookDialogTest, TheFieldsGiveTheChoice) {
    const FillCase& c = GetParam();
    CBookDlg dialog(CBookDlg::FirstChoice());
    // QSpinBox clamps what setValue is given to its range, so the row with 0 reads back as 1 and
    // the one with 5000 as 1000.
    dialog.countBox()->setValue(c.count);
    dialog.perPageBox()->setCurrentIndex(c.perPageIndex);
    dialog.titleEdit()->setText(c.title);
    dialog.answersBox()->setChecked(c.answers);
    dialog.paperBox()->setCurrentIndex(c.paperIndex);
    const book::BookRecipe got = dialog.choice();
    EXPECT_EQ(got.count, c.expected.count);
    EXPECT_EQ(got.perPage, c.expected.perPage);
    EXPECT_EQ(got.title, c.expected.title);
    EXPECT_EQ(got.answers, c.expected.answers);
    EXPECT_EQ(got.paper, c.expected.paper);
}

// The rows together choose every entry of both lists, so an entry moved in the dialog fails here
// even if its caption is right. The spaces in the second row stand on both sides of the title, two
// before and one after, and all three must go.
INSTANTIATE_TEST_SUITE_P(
    Rows, BookDialogTest,
    testing::Values(FillCase{1, 0, QString(), false, 0, Choice(1, 1, "", false, Paper::A4)},
                    FillCase{12, 1, QStringLiteral("  第一册 "), true, 1, Choice(12, 2, "第一册", true, Paper::Letter)},
                    FillCase{1000, 2, QStringLiteral("Book"), true, 2, Choice(1000, 4, "Book", true, Paper::Book)},
                    FillCase{7, 3, QStringLiteral("x"), false, 0, Choice(7, 6, "x", false, Paper::A4)},
                    FillCase{0, 0, QString(), true, 0, Choice(1, 1, "", true, Paper::A4)},
                    FillCase{5000, 0, QString(), true, 0, Choice(1000, 1, "", true, Paper::A4)},
                    FillCase{20, 0, QString(), true, 3, Choice(20, 1, "", true, Paper::Trim6x9)},
                    FillCase{20, 1, QString(), false, 4, Choice(20, 2, "", false, Paper::Trim8x10)},
                    FillCase{20, 3, QString(), true, 5, Choice(20, 6, "", true, Paper::Trim8_5x11)}));

struct OpenCase {
    book::BookRecipe given;
};

class BookDialogOpenTest : public gui_test::GuiTest, public testing::WithParamInterface<OpenCase> {};

// The dialog opens on the choice it is given, so the last one comes back.
TEST_P(BookDialogOpenTest, OpensOnTheChoiceGiven) {
    const book::BookRecipe& given = GetParam().given;
    // No field is touched between opening and reading, so the result depends on the constructor
    // and choice() alone.
    const CBookDlg dialog(given);
    const book::BookRecipe got = dialog.choice();
    EXPECT_EQ(got.count, given.count);
    EXPECT_EQ(got.perPage, given.perPage);
    EXPECT_EQ(got.title, given.title);
    EXPECT_EQ(got.answers, given.answers);
    EXPECT_EQ(got.paper, given.paper);
}

// The later rows have counts other than the 10 of the first choice, so a dialog that ignored its
// argument would fail them.
INSTANTIATE_TEST_SUITE_P(Rows, BookDialogOpenTest,
                         testing::Values(OpenCase{CBookDlg::FirstChoice()},
                                         OpenCase{Choice(3, 6, "T", false, Paper::Book)},
                                         OpenCase{Choice(999, 4, "迷宫", true, Paper::Letter)},
                                         OpenCase{Choice(5, 2, "", true, Paper::Trim8x10)}));

// What the dialog does not show (the mazes, which are the window's) comes
// back as it was given.
TEST(BookDialogChoice, KeepsWhatItDoesNotShow) {
    // This test has no GuiTest fixture behind it, so it asks for the application itself before the
    // first dialog.
    gui_test::Application();
    book::BookRecipe given = CBookDlg::FirstChoice();
    // 7.5 has an exact binary form, so the plain equality below holds if the value is only carried
    // through.
    given.cellMillimetres = 7.5;
    given.maze.seed = 12;
    // The dialog is a temporary that ends with this statement; got is a recipe of its own and
    // outlives it.
    const book::BookRecipe got = CBookDlg(given).choice();
    EXPECT_EQ(got.cellMillimetres, 7.5);
    EXPECT_EQ(got.maze.seed, 12u);
}

TEST(BookDialogTexts, TheFieldsAreLabelledAndTheRangesAreThoseOfABook) {
    gui_test::Application();
    const CBookDlg dialog(CBookDlg::FirstChoice());
    EXPECT_EQ(dialog.countBox()->value(), 10);
    EXPECT_TRUE(dialog.answersBox()->isChecked());
    EXPECT_EQ(dialog.windowTitle(), res::texts::Text(res::texts::kBookTitle));
    EXPECT_EQ(dialog.countBox()->minimum(), 1);
    EXPECT_EQ(dialog.countBox()->maximum(), 1000);
    QStringList perPage;
    for (int i = 0; i < dialog.perPageBox()->count(); ++i) perPage << dialog.perPageBox()->itemText(i);
    // FillCase::perPageIndex counts along this order, so a change here needs the rows above
    // changed too.
    EXPECT_EQ(perPage, (QStringList{"1", "2", "4", "6"}));
    QStringList papers;
    for (int i = 0; i < dialog.paperBox()->count(); ++i) papers << dialog.paperBox()->itemText(i);
    // The order must match the one FillCase::paperIndex relies on: A4 at 0 up to the 8.5 by 11
    // trim at 5.
    EXPECT_EQ(papers, (QStringList{res::texts::Text(res::texts::kPaperA4), res::texts::Text(res::texts::kPaperLetter),
                                   res::texts::Text(res::texts::kPaperBook), res::texts::Text(res::texts::kPaper6x9),
                                   res::texts::Text(res::texts::kPaper8x10),
                                   res::texts::Text(res::texts::kPaper8_5x11)}));
    EXPECT_EQ(dialog.paperBox()->currentIndex(), 0);
    // Each field is reached by its label's mnemonic.
    QStringList buddies;
    // The search takes in nested children. Labels without a buddy are skipped, and further labels
    // with one do no harm, since the check below only asks that the four captions are among them.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() != nullptr) buddies << label->text();
    for (const char* text : {res::texts::kBookCount, res::texts::kBookPerPage, res::texts::kBookHeading,
                             res::texts::kBookPaper})
        EXPECT_TRUE(buddies.contains(res::texts::Text(text))) << text;
}

} // namespace
