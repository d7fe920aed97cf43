/*
 * Drives the poster command from the frame window through its modal dialog to a PDF, then reads
 * the PDF back with command-line tools to check its page count, labels, walls and ink. The dialog
 * opens and closes inside the routing call, so the handler that answers it has to be registered
 * before the command is sent. The poster's dialog and the print dialog after it are two separate
 * places to cancel. The walls expected on a page come from building the same poster directly with
 * the render code and asking where that page's part of the picture lies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>
#include <QSpinBox>

#include <cstdio>
#include <string>

#include "docview/poster_dialog.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/frame_window.h"
#include "render/poster_pages.h"
#include "res/resource_ids.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/pdf_page_walls.h"
#include "tests/support/pdf_info.h"

namespace {

class PosterPrintTest : public docview_test::PrintingViewTest {
protected:
    void SetUp() override {
        PrintingViewTest::SetUp();
        // A name ending in .pdf makes QPrinter write a PDF file, which the tests can count, split
        // and render.
        printer_.setOutputFileName(TempPath(QStringLiteral("poster.pdf")));
    }

    // Runs 文件 > 海报 through its command id, answering its dialog with
    // `columns` × `rows` pages, or cancelling it when `accept` is false.
    void PrintPoster(int columns, int rows, bool accept = true) {
        gui_test::OnNextModal([=](QWidget* dialog) {
            auto* poster = dynamic_cast<CPosterDlg*>(dialog);
            ASSERT_NE(poster, nullptr);
            poster->columnsBox()->setValue(columns);
            poster->rowsBox()->setValue(rows);
            accept ? poster->accept() : poster->reject();
        });
        // True means the command was handled, not that anything was printed: a cancelled poster
        // returns true as well.
        EXPECT_TRUE(frame_.RouteCommand(res::kIdMazePoster));
    }

    bool Enabled() {
        platform::CmdUI ui;
        ui.id = res::kIdMazePoster;
        // The view has to recognise the id, so that a false result means disabled and not unknown.
        EXPECT_TRUE(view_->OnUpdateCommand(ui));
        return ui.enabled;
    }

    std::string PosterFile() const { return printer_.outputFileName().toStdString(); }
};

TEST_F(PosterPrintTest, OnlyWithAMaze) {
    EXPECT_FALSE(Enabled());
    view_->GenerateMaze(300, 200, 15, 10);
    EXPECT_TRUE(Enabled());
}

// The dialog opens on two by two pages; the printout has a page for each
// place of the grid asked for, labelled in Chinese, each with the walls
// of its own part of the maze.
TEST_F(PosterPrintTest, PrintsEveryPageOfTheGridAsked) {
    const maze::MazeParameters p{720, 540, 24, 18};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    ASSERT_NE(view_->Maze(), nullptr);
    // Zeros cannot pass for the dialog's opening values, so a handler that never ran fails the
    // checks below.
    int shownColumns = 0, shownRows = 0;
    gui_test::OnNextModal([&](QWidget* dialog) {
        auto* poster = dynamic_cast<CPosterDlg*>(dialog);
        ASSERT_NE(poster, nullptr);
        shownColumns = poster->columns();
        shownRows = poster->rows();
        // Only the columns change; the rows keep the 2 the dialog opened with, which gives 3 × 2 =
        // 6 pages.
        poster->columnsBox()->setValue(3);
        poster->accept();
    });
    ASSERT_TRUE(frame_.RouteCommand(res::kIdMazePoster));
    EXPECT_EQ(shownColumns, 2);
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(prompts_.printQuestions, 1);
    ASSERT_TRUE(view_->LastPrintSucceeded());
    ASSERT_EQ(testing_support::PdfPageCount(PosterFile()), 6);

    render::PosterMaze maze;
    maze.picture = render::PictureOf(render::MazeScene{view_->Maze(), p, {view_->Doors(), {}}});
    const auto pages = render::PosterPages::Make(maze, render::PosterOptions{3, 2});
    ASSERT_TRUE(pages);
    // Leaves out a rim 3 units wide inside the printable area, so walls cut at its edge are not
    // compared.
    const QRectF inside = pages->Printable().adjusted(3, 3, -3, -3);
    for (int page = 1; page <= 6; ++page) {
        const std::string number = std::to_string(page);
        const std::string text = testing_support::CommandOutput("pdftotext -f " + number + " -l " + number + " '" + PosterFile() + "' -");
        // Pages run along the rows: page 5 gives 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2, so row 2, column
        // 2.
        const std::string label = "第 " + std::to_string((page - 1) / 3 + 1) + " 行，第 " +
                                  std::to_string((page - 1) % 3 + 1) + " 列";
        EXPECT_THAT(text, testing::HasSubstr(label)) << "page " << page;

        const std::string single = TempPath(QString::fromStdString("page-" + number + ".pdf")).toStdString();
        ASSERT_EQ(std::system(("pdfseparate -f " + number + " -l " + number + " '" + PosterFile() + "' '" + single + "'")
                                  .c_str()),
                  0);
        const testing_support::PageImage image = testing_support::RenderPdfPage(
            single, TempPath(QString::fromStdString("page-" + number)).toStdString(), 60);
        // The PDF tools count pages from 1, PictureToPage from 0. Passing m11 as the only scale
        // relies on the picture being neither turned nor stretched unevenly.
        const QTransform toPage = pages->PictureToPage(page - 1);
        int sampled = 0;
        EXPECT_EQ(testing_support::WallsDisagreeing(image, {toPage.dx(), toPage.dy(), toPage.m11()}, *view_->Maze(), p,
                                                    view_->Doors(),
                                                    [&](double x, double y) { return inside.contains(x, y); }, &sampled),
                  0)
            << "page " << page;
        // A page where nothing was sampled would also have 0 disagreements. The bound is 24 × 18 /
        // 12 = 36, half the 72 cells an even split gives a page.
        EXPECT_GT(sampled, p.m_nCols * p.m_nRows / 12) << "page " << page;
    }

    // The next poster's dialog opens on the pages last asked for.
    gui_test::OnNextModal([&](QWidget* dialog) {
        auto* poster = dynamic_cast<CPosterDlg*>(dialog);
        ASSERT_NE(poster, nullptr);
        shownColumns = poster->columns();
        poster->reject();
    });
    frame_.RouteCommand(res::kIdMazePoster);
    EXPECT_EQ(shownColumns, 3);
}

TEST_F(PosterPrintTest, CancellingPrintsNothing) {
    view_->GenerateMaze(300, 200, 15, 10);
    PrintPoster(2, 2, false);
    EXPECT_EQ(prompts_.printQuestions, 0) << "no print dialog after the poster's is cancelled";
    // From here the poster's dialog is accepted and the print dialog refused, so the question
    // count goes from 0 to 1 and still no file appears.
    prompts_.printAnswer = false;
    PrintPoster(2, 2);
    EXPECT_EQ(prompts_.printQuestions, 1);
    EXPECT_FALSE(view_->LastPrintSucceeded());
    EXPECT_FALSE(QFile::exists(printer_.outputFileName()));
    // Cancelling at either dialog is not reported to the user as a failure.
    EXPECT_TRUE(prompts_.messages.empty());
}

// A maze of another shape prints as a poster too, its pages on the
// printer's paper.
TEST_F(PosterPrintTest, PrintsAMazeOfAnotherShapeOnThePrintersPaper) {
    docview::ShapeOptions hex;
    hex.kind = shape::ShapeKind::Hex;
    view_->GenerateMaze(600, 400, 20, 14, maze::Algorithm::Backtracker, 0, hex);
    ASSERT_NE(view_->Shaped(), nullptr);
    // Set on the printer alone, not in the poster's dialog, so "(letter)" in the pdfinfo output
    // shows where the paper size comes from.
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    PrintPoster(1, 2);
    ASSERT_TRUE(view_->LastPrintSucceeded());
    ASSERT_EQ(testing_support::PdfPageCount(PosterFile()), 2);
    EXPECT_THAT(testing_support::CommandOutput("pdfinfo '" + PosterFile() + "'"), testing::HasSubstr("(letter)"));
    EXPECT_THAT(testing_support::CommandOutput("pdftotext -f 2 -l 2 '" + PosterFile() + "' -"), testing::HasSubstr("第 2 行，第 1 列"));
    // Ink on both pages: each holds its half of the maze.
    for (int page = 1; page <= 2; ++page) {
        const std::string number = std::to_string(page);
        const std::string single = TempPath(QString::fromStdString("shape-" + number + ".pdf")).toStdString();
        ASSERT_EQ(std::system(("pdfseparate -f " + number + " -l " + number + " '" + PosterFile() + "' '" + single + "'")
                                  .c_str()),
                  0);
        const testing_support::PageImage image = testing_support::RenderPdfPage(
            single, TempPath(QString::fromStdString("shape-" + number)).toStdString(), 60);
        int inked = 0;
        // Skips an eighth of the page on each side, so that ink near the paper's edges cannot meet
        // the count alone. An upright Letter page at 60 dpi is about 510 × 660 pixels, which
        // leaves columns 63 to 445 and rows 82 to 576.
        for (int y = image.height / 8; y < image.height * 7 / 8; ++y)
            for (int x = image.width / 8; x < image.width * 7 / 8; ++x) inked += *image.At(x, y) < 200;
        EXPECT_GT(inked, 200) << "page " << page;
    }
}

} // namespace
