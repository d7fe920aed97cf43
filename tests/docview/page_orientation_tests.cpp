#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QPrinter>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>

#include "platform/framework/command_ids.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/page_preview.h"
#include "platform/framework/print_preview_pane.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/pdf_page_walls.h"

namespace {

using Orientation = QPageLayout::Orientation;

struct OrientationCase {
    maze::MazeParameters maze;
    std::optional<Orientation> chosen;  // in print setup; none: the user never turned the page
    Orientation shown;                  // by print, direct print, preview and the PDF export
};

std::ostream& operator<<(std::ostream& out, const OrientationCase& c) {
    const auto name = [](Orientation o) { return o == QPageLayout::Landscape ? "landscape" : "portrait"; };
    out << c.maze.m_nWidth << "x" << c.maze.m_nHeight << ", " << (c.chosen ? name(*c.chosen) : "nothing")
        << " chosen";
    return out;
}

constexpr Orientation kPortrait = QPageLayout::Portrait, kLandscape = QPageLayout::Landscape;
constexpr maze::MazeParameters kWide{600, 450, 12, 9}, kTall{450, 600, 9, 12}, kSquare{600, 600, 12, 12},
    kVeryWide{2000, 100, 40, 2};

const OrientationCase kCases[] = {
    {kWide, {}, kLandscape},
    {kTall, {}, kPortrait},
    {kSquare, {}, kPortrait},
    {kVeryWide, {}, kLandscape},
    {kWide, kPortrait, kPortrait},
    {kTall, kPortrait, kPortrait},
    {kSquare, kPortrait, kPortrait},
    {kVeryWide, kPortrait, kPortrait},
    {kWide, kLandscape, kLandscape},
    {kTall, kLandscape, kLandscape},
    {kSquare, kLandscape, kLandscape},
    {kVeryWide, kLandscape, kLandscape},
};

// The inked box of a rendered page, in points.
QRectF InkPoints(const testing_support::PageImage& page) {
    QRect ink;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (*std::max_element(page.At(x, y), page.At(x, y) + 3) < 128) ink |= QRect(x, y, 1, 1);
    const double points = 72 / page.dpi;
    return QRectF(ink.left() * points, ink.top() * points, (ink.width()) * points, (ink.height()) * points);
}

class PageOrientationTest : public docview_test::PrintingViewTest,
                            public testing::WithParamInterface<OrientationCase> {
protected:
    // Prints through `command` into a PDF file and reads its page back.
    testing_support::PageImage PrintedPage(platform::CommandId command, const QString& name) {
        printer_.setOutputFileName(TempPath(name + QStringLiteral(".pdf")));
        EXPECT_TRUE(frame_.RouteCommand(command));
        EXPECT_TRUE(view_->LastPrintSucceeded());
        return testing_support::RenderPdfPage(printer_.outputFileName().toStdString(),
                                              TempPath(name).toStdString(), 36);
    }
};

const auto IsLandscape = [](const testing_support::PageImage& page) { return page.width > page.height; };

// Print, direct print, preview and the PDF export turn the page alike: the way the maze
// shows larger, or as chosen in print setup; the printed maze then fills
// the printable area as far as its proportions allow, from its top-left.
TEST_P(PageOrientationTest, PrintPreviewAndExportTurnThePageAlike) {
    const OrientationCase& c = GetParam();
    view_->GenerateMaze(c.maze.m_nWidth, c.maze.m_nHeight, c.maze.m_nCols, c.maze.m_nRows);
    ASSERT_NE(view_->PictureBands(), nullptr);
    prompts_.setupOrientation = c.chosen;
    if (c.chosen) {
        ASSERT_TRUE(view_->AskPrintSetup());
    }

    const testing_support::PageImage printed = PrintedPage(platform::kIdFilePrint, QStringLiteral("print"));
    EXPECT_EQ(prompts_.printOrientationShown, c.shown) << "the print dialog opens on the page to be printed";
    EXPECT_EQ(IsLandscape(printed), c.shown == kLandscape);
    const QRectF area = printer_.pageLayout().paintRect(QPageLayout::Point);
    const double scale = std::min(area.width() / (c.maze.m_nWidth + 30), area.height() / (c.maze.m_nHeight + 30));
    const QRectF expected(area.left() + 15 * scale, area.top() + 15 * scale, c.maze.m_nWidth * scale,
                          c.maze.m_nHeight * scale);
    const QRectF ink = InkPoints(printed);
    const double slack = 4;  // two pixels at 36 dpi, and the walls' width
    EXPECT_NEAR(ink.left(), expected.left(), slack);
    EXPECT_NEAR(ink.top(), expected.top(), slack);
    EXPECT_NEAR(ink.right(), expected.right(), slack);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), slack);

    EXPECT_EQ(IsLandscape(PrintedPage(platform::kIdFilePrintDirect, QStringLiteral("direct"))), c.shown == kLandscape);

    frame_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame_));
    ASSERT_TRUE(frame_.RouteCommand(platform::kIdFilePrintPreview));
    ASSERT_NE(frame_.GetPreview(), nullptr);
    QApplication::processEvents();
    const QRectF paper = frame_.GetPreview()->preview()->PageRect(0);
    EXPECT_EQ(paper.width() > paper.height(), c.shown == kLandscape) << "the previewed page";
    frame_.EndPreview();

    const QString pdf = TempPath(QStringLiteral("export.pdf"));
    EXPECT_EQ(view_->ExportPicture({pdf.toStdString(), docview::ExportFormat::Pdf, false}), std::nullopt);
    const testing_support::PageImage exported =
        testing_support::RenderPdfPage(pdf.toStdString(), TempPath(QStringLiteral("export")).toStdString(), 36);
    EXPECT_EQ(IsLandscape(exported), c.shown == kLandscape);
}

INSTANTIATE_TEST_SUITE_P(MazesAndChoices, PageOrientationTest, testing::ValuesIn(kCases));

// Opening print setup without turning the page chooses nothing: the next
// maze of another shape still turns the page its own way, and the dialog
// opened on the orientation printing would use.
TEST_F(PageOrientationTest, PrintSetupLeftAsShownKeepsFollowingTheMaze) {
    view_->GenerateMaze(600, 450, 12, 9);
    ASSERT_TRUE(view_->AskPrintSetup());
    EXPECT_EQ(prompts_.setupOrientationShown, kLandscape);
    EXPECT_FALSE(view_->PrinterOrientationChosen());
    view_->GenerateMaze(450, 600, 9, 12);
    EXPECT_FALSE(IsLandscape(PrintedPage(platform::kIdFilePrintDirect, QStringLiteral("tall"))));

    prompts_.setupOrientation = kLandscape;
    ASSERT_TRUE(view_->AskPrintSetup());
    EXPECT_TRUE(view_->PrinterOrientationChosen());
    view_->GenerateMaze(450, 600, 9, 12);
    EXPECT_TRUE(IsLandscape(PrintedPage(platform::kIdFilePrintDirect, QStringLiteral("kept"))));
}

} // namespace
