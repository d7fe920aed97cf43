/*
 * Opens the print preview from a visible frame window, for one maze or for a whole exercise book,
 * and follows its pages to the screen, to a saved PDF and to the printer. Preview pages are
 * painted by a worker, so a test waits for them before it reads one, and compares it with the same
 * page painted directly from its source. The book reaches the preview through a modal dialog,
 * whose handler has to be registered before the command is routed. Saving keeps the preview open
 * while printing closes it, so the book test saves first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <string>

#include "docview/book_dialog.h"
#include "docview/maze_page_source.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/page_preview.h"
#include "platform/framework/print_preview_pane.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/command_output.h"
#include "tests/support/pdf_info.h"

namespace {

class PreviewPagesTest : public docview_test::PrintingViewTest {
protected:
    void SetUp() override {
        PrintingViewTest::SetUp();
        frame_.resize(700, 600);
        frame_.show();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame_));
    }

    // Returns null if no preview opened. The check inside cannot be an ASSERT, which needs a
    // function returning void, so callers assert on the result.
    platform::PrintPreviewPane* OpenPreview() {
        EXPECT_TRUE(frame_.RouteCommand(platform::kIdFilePrintPreview));
        return frame_.GetPreview();
    }
};

struct SaveCase {
    const char* answer;    // the path typed, under the test's folder; empty: cancel
    const char* written;   // the file that should be there afterwards; empty: none
    bool failureShown;
};

class PreviewSaveTest : public PreviewPagesTest, public testing::WithParamInterface<SaveCase> {};

// 另存为 PDF writes the pages to the path chosen (adding the extension when
// there is none) and leaves the preview open; a path that cannot be
// written says why and leaves nothing; cancelling does nothing.
TEST_P(PreviewSaveTest, SavesThePagesAsAPdfWhereAsked) {
    const SaveCase& c = GetParam();
    view_->GenerateMaze(300, 200, 6, 4);
    platform::PrintPreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    // An empty answer has to become a null QString, the cancelled dialog; TempPath of an empty
    // name would give the folder itself.
    prompts_.savePaths = {*c.answer ? TempPath(QString::fromUtf8(c.answer)) : QString()};
    EXPECT_TRUE(pane->RunCommand(platform::kIdPreviewSavePdf));
    EXPECT_EQ(frame_.GetPreview(), pane) << "the preview stays";
    ASSERT_EQ(prompts_.saveRequests.size(), 1u);
    // The suffix travels with the request for a path, and the row that types "maze" expects
    // "maze.pdf" on disk.
    EXPECT_EQ(prompts_.saveRequests[0].defaultSuffix, QStringLiteral("pdf"));
    if (*c.written) {
        EXPECT_EQ(testing_support::PdfPageCount(TempPath(QString::fromUtf8(c.written)).toStdString()), 1);
    }
    // Counting the files in the folder also catches a partly written file or one under another
    // name, which looking for the expected path would miss.
    EXPECT_EQ(QDir(TempPath(QString())).entryList(QDir::Files).size(), *c.written ? 1 : 0);
    ASSERT_EQ(prompts_.messages.size(), c.failureShown ? 1u : 0u);
    if (c.failureShown) {
        // The message is a template with %1 filled in at run time, so only the fixed words before
        // that place are compared.
        const QString start = res::texts::Text(res::texts::kExportFailed).section(QStringLiteral("%1"), 0, 0);
        EXPECT_TRUE(prompts_.messages[0].text.startsWith(start)) << prompts_.messages[0].text.toStdString();
    }
}

// The third row names a folder that is not there, so the file cannot be created.
INSTANTIATE_TEST_SUITE_P(Rows, PreviewSaveTest,
                         testing::Values(SaveCase{"maze.pdf", "maze.pdf", false},
                                         SaveCase{"maze", "maze.pdf", false},
                                         SaveCase{"missing/maze.pdf", "", true},
                                         SaveCase{"", "", false}));

// The page shares the maze it was made from: a new maze does not change
// what an earlier page paints, nor the other way round.
TEST_F(PreviewPagesTest, APageKeepsItsMazeWhenANewOneIsMade) {
    view_->GenerateMaze(300, 200, 6, 4);
    // Holding the shared pointer keeps the first page source alive after the view moves on to the
    // next maze.
    const std::shared_ptr<const platform::PageSource> first = view_->Pages();
    const QRect region(0, 0, 400, 400);
    const QImage before = platform::PaintPageImage(*first, 0, 1.0, region);
    view_->GenerateMaze(300, 200, 30, 20);
    const QImage after = platform::PaintPageImage(*first, 0, 1.0, region);
    EXPECT_EQ(before, after);
    // Shows that the region painted does tell the two mazes apart; otherwise the equality above
    // would prove nothing.
    EXPECT_NE(platform::PaintPageImage(*view_->Pages(), 0, 1.0, region), before) << "the new maze's page";
    EXPECT_EQ(first->PageCount(), 1);
}

// The preview shows one page for the maze, painted in the worker as
// directly, with nothing to go to before or after it.
TEST_F(PreviewPagesTest, TheMazesPreviewIsOnePagePaintedAsDirectly) {
    view_->GenerateMaze(300, 200, 6, 4);
    platform::PrintPreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    platform::PagePreview& preview = *pane->preview();
    EXPECT_EQ(preview.pageCount(), 1);
    ASSERT_TRUE(gui_test::WaitForPreviewPages(preview));
    const auto shown = preview.ShownPage(0);
    ASSERT_TRUE(shown.has_value());
    // The scale and region depend on the window, so the direct painting takes both from the page
    // shown; at another scale the pixels would differ.
    EXPECT_EQ(shown->image, platform::PaintPageImage(preview.source(), 0, shown->pixelsPerPoint, shown->region));
    // Both commands still count as handled with nowhere to go. Pages are numbered from 1 in
    // currentPage but from 0 in ShownPage.
    for (platform::CommandId id : {platform::kIdPreviewNext, platform::kIdPreviewPrev}) {
        EXPECT_TRUE(pane->RunCommand(id));
        EXPECT_EQ(preview.currentPage(), 1);
    }
}

// For 9 mazes at index 2, four a page, the mazes take ⌈9 / 4⌉ = 3 pages and the answers ⌈9 / 4⌉ =
// 3 more, 6 in all.
struct BookCase {
    int count;
    int perPageIndex;  // in the list 1, 2, 4, 6
    bool answers;
    int pages;         // ⌈count / per page⌉, and ⌈count / 4⌉ more with answers
};

class BookCommandTest : public PreviewPagesTest, public testing::WithParamInterface<BookCase> {
protected:
    // Runs 练习册 through the frame, filling its dialog as `c` says.
    platform::PrintPreviewPane* OpenBook(const BookCase& c, const QString& title) {
        // Capturing by reference works because the dialog is answered inside RouteCommand, while
        // `c` and `title` are still in scope.
        gui_test::OnNextModal([&](QWidget* dialog) {
            auto* book = dynamic_cast<CBookDlg*>(dialog);
            ASSERT_NE(book, nullptr);
            book->countBox()->setValue(c.count);
            book->perPageBox()->setCurrentIndex(c.perPageIndex);
            book->titleEdit()->setText(title);
            book->answersBox()->setChecked(c.answers);
            book->accept();
        });
        EXPECT_TRUE(frame_.RouteCommand(res::kIdMazeBook));
        return frame_.GetPreview();
    }
};

// The book's preview holds every page, goes through them with next and
// previous, and saves and prints them all.
TEST_P(BookCommandTest, TheDialogGivesThePreviewOfTheWholeBook) {
    const BookCase& c = GetParam();
    platform::PrintPreviewPane* pane = OpenBook(c, QStringLiteral("练习"));
    ASSERT_NE(pane, nullptr);
    platform::PagePreview& preview = *pane->preview();
    EXPECT_EQ(preview.pageCount(), c.pages);
    const auto enabled = [&](platform::CommandId id) {
        for (QAction* action : pane->bar()->actions())
            if (action->data().toUInt() == id) return action->isEnabled();
        // A command with no button on the bar counts as disabled, so the checks for true also
        // prove that the button exists.
        return false;
    };
    EXPECT_FALSE(enabled(platform::kIdPreviewPrev));
    // Takes pages - 1 steps to the last page; a book of one page skips the loop, and both buttons
    // must then be disabled.
    for (int page = 1; page < c.pages; ++page) {
        EXPECT_TRUE(enabled(platform::kIdPreviewNext)) << page;
        ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNext));
    }
    EXPECT_EQ(preview.currentPage(), c.pages);
    EXPECT_FALSE(enabled(platform::kIdPreviewNext));
    EXPECT_EQ(enabled(platform::kIdPreviewPrev), c.pages > 1);
    EXPECT_TRUE(pane->PageNumberText().contains(QString::number(c.pages)));
    ASSERT_TRUE(gui_test::WaitForPreviewPages(preview)) << "the last page is painted";

    const QString saved = TempPath(QStringLiteral("book.pdf"));
    prompts_.savePaths = {saved};
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewSavePdf));
    EXPECT_EQ(testing_support::PdfPageCount(saved.toStdString()), c.pages);
    // Limiting the text to page 1 keeps a title found only on a later page from passing.
    const std::string text = testing_support::CommandOutput("pdftotext -l 1 '" + saved.toStdString() + "' -");
    EXPECT_NE(text.find("练习"), std::string::npos) << "the title, on the first page: " << text;
    EXPECT_NE(text.find(res::texts::Text(res::texts::kBookName).toStdString()), std::string::npos)
        << "the words in the window's language: " << text;

    const QString printed = TempPath(QStringLiteral("printed.pdf"));
    printer_.setOutputFileName(printed);
    // The pane and its preview are gone once this returns, so whatever is read from either has to
    // come before it.
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewPrint));
    EXPECT_EQ(frame_.GetPreview(), nullptr) << "printing ends the preview";
    EXPECT_EQ(prompts_.printQuestions, 1);
    EXPECT_TRUE(view_->LastPrintSucceeded());
    EXPECT_EQ(testing_support::PdfPageCount(printed.toStdString()), c.pages);
    EXPECT_TRUE(prompts_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BookCommandTest,
                         testing::Values(BookCase{1, 0, false, 1},
                                         BookCase{5, 1, false, 3},
                                         BookCase{9, 2, true, 3 + 3},
                                         BookCase{12, 3, true, 2 + 3}));

TEST_F(PreviewPagesTest, CancellingTheBookDialogShowsNothing) {
    gui_test::OnNextModal([](QWidget* dialog) {
        ASSERT_NE(dynamic_cast<CBookDlg*>(dialog), nullptr);
        // Closing the window, rather than rejecting the dialog, has to count as cancelling too.
        dialog->close();
    });
    EXPECT_TRUE(frame_.RouteCommand(res::kIdMazeBook));
    EXPECT_EQ(frame_.GetPreview(), nullptr);
    EXPECT_TRUE(prompts_.messages.empty());
}

} // namespace
