#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

#include "platform/framework/command_ids.h"
#include "platform/framework/print_job.h"
#include "platform/framework/print_preview_pane.h"
#include "res/string_table.h"
#include "res/window_texts.h"
#include "tests/support/painted_picture.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/pdf_page_walls.h"

namespace {

using docview_test::WindowPixel;
constexpr platform::Pixel kBlack = 0x000000;

class HalvekViewTest : public docview_test::DocViewTest {};

TEST_F(HalvekViewTest, ScrollAreaIsTenThousandUntilAMazeThenThePictureAndAgainAfterFileNew) {
    EXPECT_EQ(view_->totalSize(), QSize(10000, 10000));
    EXPECT_EQ(view_->pageSize(), QSize(1000, 1000));
    EXPECT_EQ(view_->lineSize(), QSize(100, 100));

    view_->GenerateMaze(1000, 1000, 100, 100);
    EXPECT_EQ(view_->totalSize(), QSize(1030, 1030));
    EXPECT_EQ(view_->pageSize(), QSize(103, 103));
    EXPECT_EQ(view_->lineSize(), QSize(10, 10));

    view_->OnInitialUpdate();
    EXPECT_EQ(view_->totalSize(), QSize(10000, 10000));
    EXPECT_NE(view_->PictureBands(), nullptr);
}

TEST_F(HalvekViewTest, GeneratedPictureHasTheGridItsClosedBorderAndOneOpeningPerCellButOne) {
    view_->GenerateMaze(300, 200, 3, 2);
    const auto picture = testing_support::PaintedPicture(view_->PictureBands());
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), 330);
    ASSERT_EQ(picture->height(), 230);
    EXPECT_EQ(picture->At(0, 0), WindowPixel());
    EXPECT_EQ(picture->At(315, 215), WindowPixel());
    // The border stays closed; only its inner lattice points may be cleared,
    // by the strokes that start there.
    for (int x = 15; x < 315; ++x) {
        if (x == 115 || x == 215) continue;
        EXPECT_EQ(picture->At(x, 15), kBlack) << x;
        EXPECT_EQ(picture->At(x, 215), kBlack) << x;
    }
    for (int y = 15; y < 215; ++y) {
        if (y == 115) continue;
        EXPECT_EQ(picture->At(15, y), kBlack) << y;
        EXPECT_EQ(picture->At(315, y), kBlack) << y;
    }
    // Interior walls, by their middle pixels: 4 vertical, 3 horizontal.
    const QPoint middles[] = {{115, 65}, {215, 65}, {115, 165}, {215, 165}, {65, 115}, {165, 115}, {265, 115}};
    int open = 0;
    for (const QPoint& middle : middles) open += picture->At(middle.x(), middle.y()) == WindowPixel() ? 1 : 0;
    EXPECT_EQ(open, 3 * 2 - 1);
}

TEST_F(HalvekViewTest, PaintCopiesTheVisibleBlockAtTheScrollPosition) {
    view_->resize(200, 150);
    view_->show();
    view_->GenerateMaze(300, 200, 3, 2);
    view_->horizontalScrollBar()->setValue(100);
    view_->verticalScrollBar()->setValue(15);
    ASSERT_TRUE(docview_test::ShowsItsBands(*view_));
    const QImage shown = view_->viewport()->grab().toImage();
    const auto picture = testing_support::PaintedPicture(view_->PictureBands());
    for (const QPoint& at : {QPoint(0, 0), QPoint(15, 0), QPoint(15, 40), QPoint(120, 100)}) {
        const QPoint source = at + QPoint(100, 15);
        EXPECT_EQ(shown.pixel(at) & 0xFFFFFF, picture->At(source.x(), source.y())) << at.x() << "," << at.y();
    }
}

// No whole picture is held: the largest picture there can be shows as any
// other, its corner exactly as the picture has it.
TEST_F(HalvekViewTest, LargestPictureShowsWithoutBeingHeldWhole) {
    view_->resize(100, 100);
    view_->show();
    view_->GenerateMaze(maze::kMaxSize, maze::kMaxSize, 1, 1);
    EXPECT_TRUE(prompts_.messages.empty());
    ASSERT_TRUE(view_->HasPicture());
    EXPECT_EQ(view_->totalSize(), QSize(maze::kMaxSize + 30, maze::kMaxSize + 30));
    EXPECT_TRUE(docview_test::ShowsItsBands(*view_));
}

// A maze whose cells cannot be held shows "Memory Error!" and leaves no
// picture, but keeps the size it was asked for.
TEST_F(HalvekViewTest, MazeThatCannotBeHadShowsMemoryErrorAndLeavesNoPicture) {
    view_->GenerateMaze(300, 200, 3, 2);
    {
        const testing_support::AddressSpaceLimit limit(std::uint64_t{512} << 20);
        ASSERT_TRUE(limit.set());
        view_->GenerateMaze(46340, 46340, 46340, 46340);
    }
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(res::texts::kMemoryError));
    EXPECT_FALSE(view_->HasPicture());
    EXPECT_EQ(view_->totalSize(), QSize(46370, 46370));

    view_->resize(100, 100);
    view_->show();
    const QImage shown = view_->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(15, 15), view_->viewport()->palette().color(QPalette::Base).rgb());
}

TEST_F(HalvekViewTest, PrintedPageHoldsTheWholePictureScaledToFitWithItsProportions) {
    view_->GenerateMaze(300, 200, 3, 2);
    QImage page(1000, 500, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        view_->OnPrint(painter, page.rect());
    }
    // 330 × 230 scaled by 500 / 230 is 717 × 500.
    const double scale = 500.0 / 230.0;
    const auto at = [&](int x, int y) { return QPoint(static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale)); };
    for (const QPoint& corner : {at(15, 15), at(314, 15), at(15, 214), at(315, 214)}) {
        EXPECT_EQ(page.pixel(corner) & 0xFFFFFF, kBlack) << corner.x() << "," << corner.y();
    }
    // Lines on the paper: nothing is painted where no wall is.
    EXPECT_EQ(page.pixel(at(5, 5)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(page.pixel(at(65, 65)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(page.pixel(800, 250) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(HalvekViewTest, PrintPreviewShowsThePictureOpaqueOnThePage) {
    view_->GenerateMaze(300, 200, 1, 1);
    QPrinter printer(QPrinter::HighResolution);
    platform::PrintPreviewPane pane(*view_, printer, res::TableString);
    pane.resize(600, 600);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const QImage shown = pane.preview()->grab().toImage();
    // Down the middle: the background, then the page, whose top part holds
    // the picture: window colour inside a one-cell maze.
    const int x = shown.width() / 2;
    const QRgb background = shown.pixel(x, 1);
    int y = 1;
    while (y < shown.height() && shown.pixel(x, y) == background) ++y;
    ASSERT_LT(y + 40, shown.height());
    EXPECT_GT(qGray(shown.pixel(x, y + 40)), 240);
}

// The middle of the part of the page in sight, in the page's units.
QPointF SeenCentre(const QGraphicsView& pages) {
    return (pages.mapToScene(pages.viewport()->rect()).boundingRect() & pages.sceneRect()).center();
}

// Zooming keeps the point in the middle of the page's part in sight where it
// was on the screen, within a pixel or two, whether that is the page's
// middle (from the fitted page) or a corner the user scrolled to.
TEST_F(HalvekViewTest, PreviewZoomKeepsThePointInTheMiddle) {
    view_->GenerateMaze(600, 450, 12, 9);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    platform::PrintPreviewPane pane(*view_, printer, res::TableString);
    pane.resize(700, 500);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    auto* pages = pane.preview()->findChild<QGraphicsView*>();
    ASSERT_NE(pages, nullptr);
    const auto expectKept = [&](const QPointF& before, const char* step) {
        const QPointF moved = (SeenCentre(*pages) - before) * pages->transform().m11();
        EXPECT_LE(std::abs(moved.x()), 2) << step;
        EXPECT_LE(std::abs(moved.y()), 2) << step;
    };

    const QPointF pageMiddle = SeenCentre(*pages);
    ASSERT_TRUE(pane.RunCommand(platform::kIdPreviewZoomIn));
    expectKept(pageMiddle, "first zoom in, from the fitted page");
    ASSERT_TRUE(pane.RunCommand(platform::kIdPreviewZoomIn));
    expectKept(pageMiddle, "second zoom in");

    // Towards the top-left corner, where the page still fills the view.
    pages->horizontalScrollBar()->setValue(pages->horizontalScrollBar()->maximum() / 5);
    pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->maximum() / 5);
    const QPointF corner = SeenCentre(*pages);
    ASSERT_GT(QLineF(corner, pageMiddle).length() * pages->transform().m11(), 100) << "scrolled off the middle";
    const struct {
        platform::CommandId command;
        const char* step;
    } steps[] = {{platform::kIdPreviewZoomIn, "zoom in at the corner"},
                 {platform::kIdPreviewZoomOut, "zoom out at the corner"},
                 {platform::kIdPreviewZoomOut, "zoom out again"},
                 {platform::kIdPreviewZoomIn, "and in again"},
                 {platform::kIdPreviewZoomIn, "in once more"},
                 {platform::kIdPreviewZoomOut, "out once more"},
                 {platform::kIdPreviewZoomIn, "and in at last"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(pane.RunCommand(step.command));
        expectKept(corner, step.step);
    }
}

QByteArray PrintToPdf(CHalvekView& view, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(platform::PrintOnePage(view, printer));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The printout is the maze as lines, so every wall shows at any size: the
// page drawn by an outside reader has ink at the middle of each standing
// wall and none at the open ones, with the doors and the solution as shown.
TEST_F(HalvekViewTest, PdfPrintoutDrawsEveryWallAsLinesAndIsBlankBeforeAnyMaze) {
    const QByteArray blank = PrintToPdf(*view_, TempPath(QStringLiteral("blank.pdf")));
    EXPECT_TRUE(blank.startsWith("%PDF"));
    EXPECT_FALSE(blank.contains("/Subtype /Image"));

    view_->resize(120, 80);
    const maze::MazeParameters p{1000, 1000, 100, 100};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    const maze::Doors doors{maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Right, 99}};
    view_->SetMarks(doors, true);
    const QString path = TempPath(QStringLiteral("maze.pdf"));
    const QByteArray printed = PrintToPdf(*view_, path);
    EXPECT_FALSE(printed.contains("/Subtype /Image"));

    QPrinter printer(QPrinter::HighResolution);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const double scale = std::min(area.width() / 1030, area.height() / 1030);
    const testing_support::PageImage page =
        testing_support::RenderPdfPage(path.toStdString(), TempPath(QStringLiteral("page")).toStdString());
    const testing_support::Placement at{area.left(), area.top(), scale};
    ASSERT_NE(view_->Maze(), nullptr);
    EXPECT_EQ(testing_support::WallsDisagreeing(page, at, *view_->Maze(), p, doors), 0);
    const unsigned char* entrance = testing_support::PixelAt(page, at, 20.5, 20.5);
    EXPECT_TRUE(entrance[0] > 200 && entrance[1] < 80 && entrance[2] < 80) << "the solution in the first cell";
}

// At 100 % the preview's page shows every wall of the default maze: the page
// as the screen shows it has ink at the middle of each standing wall and
// none at the open ones.
TEST_F(HalvekViewTest, PreviewAtOneHundredPercentShowsEveryWall) {
    const maze::MazeParameters p{1000, 1000, 100, 100};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    QPrinter printer(QPrinter::HighResolution);
    platform::PrintPreviewPane pane(*view_, printer, res::TableString);
    pane.resize(1000, 1300);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.preview()->setZoomFactor(1.0);
    const QImage shown = pane.preview()->grab().toImage().convertToFormat(QImage::Format_RGB888);

    // The page is the white block on the preview's grey.
    QRect paper;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == qRgb(255, 255, 255)) paper |= QRect(x, y, 1, 1);
    ASSERT_FALSE(paper.isEmpty());
    const QRectF paperPoints = printer.pageLayout().fullRect(QPageLayout::Point);
    testing_support::PageImage page;
    page.width = paper.width();
    page.height = paper.height();
    page.dpi = 72.0 * paper.width() / paperPoints.width();
    for (int y = paper.top(); y <= paper.bottom(); ++y) {
        const uchar* row = shown.constScanLine(y) + std::size_t(paper.left()) * 3;
        page.rgb.insert(page.rgb.end(), row, row + std::size_t(paper.width()) * 3);
    }
    EXPECT_NEAR(page.dpi, 96, 12) << "the page at about its size on the screen";

    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const double scale = std::min(area.width() / 1030, area.height() / 1030);
    const testing_support::Placement at{area.left(), area.top(), scale};
    ASSERT_NE(view_->Maze(), nullptr);
    EXPECT_EQ(testing_support::WallsDisagreeing(page, at, *view_->Maze(), p, {}), 0);
}

} // namespace
