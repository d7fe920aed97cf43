/*
 * Checks the print preview with a page source that draws recognisable pages, counts the calls it
 * gets and can be held up at will. The pane asks that source for images in the background, so the
 * tests wait until the pages in sight are ready before they look at pictures. Holding the source
 * back shows that the window keeps running and that outdated or abandoned painting is told to
 * stop. Other tests press the pane's commands and follow the page number, the two-page view and
 * the enabled state of the buttons.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QTest>
#include <QToolBar>

#include <atomic>
#include <memory>

#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/page_preview.h"
#include "platform/framework/print_preview_pane.h"
#include "tests/framework/gui_test_environment.h"

namespace {

// Pages that tell themselves apart: page i has i + 1 black bars along its
// top and the page's diagonal, and counts how often it was asked and stopped.
// A held one paints nothing until let go or told to stop, asking to go on
// every few milliseconds, and gives up after ten seconds.
class NumberedPages : public platform::PageSource {
public:
    explicit NumberedPages(int count, bool held = false) : count_(count) { held_ = held; }

    int PageCount() const override { return count_; }
    QPageLayout PageLayout(int) const override {
        // Each page is an A4 portrait sheet, 595 by 842 points when rounded, which is why the
        // diagonal runs to that corner.
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    }
    bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing) const override {
        ++painted;
        // Noted before any waiting, so a painting that is stopped later still leaves its scale
        // here.
        lastPixelsPerPoint = devicePixelsPerPoint;
        QElapsedTimer held;
        held.start();
        // The loop body runs at least once, so a page that is not held also asks whether to go on
        // before it draws. An empty `keepGoing` means paint to the end.
        do {
            if (keepGoing && !keepGoing()) {
                ++stopped;
                return false;
            }
            // Pauses between questions, so a held page does not keep a processor busy.
            if (held_) QThread::msleep(2);
            // After ten seconds the count ends the loop and the page is drawn after all. The count
            // is shared by all paintings of this source, so later held ones end after a single
            // round.
            if (held.elapsed() > 10000) ++gaveUp;
        } while (held_ && gaveUp == 0);
        // Bars are 10 points wide and 20 apart: index 0 draws one from x 40 to 50, index 1 adds
        // one from 60 to 70.
        for (int bar = 0; bar <= index; ++bar) painter.fillRect(QRectF(40 + bar * 20, 40, 10, 60), Qt::black);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(0, 0), QPointF(595, 842));
        return true;
    }

    // Mutable because PaintPage is const, and atomic because painting may run on another thread
    // while the test reads the counts.
    mutable std::atomic<int> painted = 0;
    mutable std::atomic<int> stopped = 0;
    mutable std::atomic<double> lastPixelsPerPoint = 0;
    mutable std::atomic<int> gaveUp = 0;
    void LetGo() { held_ = false; }

private:
    int count_;
    std::atomic<bool> held_ = false;
};

// Finds a button by the command number stored in its action's data; null when the bar has no such
// action.
QAction* Command(const platform::PrintPreviewPane& pane, platform::CommandId id) {
    for (QAction* action : pane.bar()->actions())
        if (action->data().toUInt() == id) return action;
    return nullptr;
}

// Stands in for the string table. `arg` fills both places, so 7 gives "prompt 7" and "command 7"
// on two lines, and a test can tell from a button's text which part was used.
QString Strings(unsigned id) { return QStringLiteral("prompt %1\ncommand %1").arg(id); }

class PagePreviewTest : public gui_test::GuiTest {
protected:
    // Shows a pane of the given size and hands it over to the caller. The pages are shared, so a
    // test that keeps its own pointer can read the counts even after the pane is gone.
    std::unique_ptr<platform::PrintPreviewPane> Open(std::shared_ptr<const platform::PageSource> pages,
                                                     QSize size = {600, 700}) {
        auto pane = std::make_unique<platform::PrintPreviewPane>(std::move(pages), Strings);
        pane->resize(size);
        pane->show();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
        return pane;
    }
};

// The worker's image of a page is the page as painted directly at the
// same scale, at the fitted zoom and closer in, where only the part round
// what is in sight is painted.
TEST_F(PagePreviewTest, AWorkersPageImageEqualsThePagePaintedDirectly) {
    const auto pages = std::make_shared<NumberedPages>(3);
    const auto pane = Open(pages);
    platform::PagePreview& preview = *pane->preview();
    // The second round zooms on from the fitted view of the first, so it looks at three steps in.
    for (int zoomSteps : {0, 3}) {
        for (int step = 0; step < zoomSteps; ++step) ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewZoomIn));
        ASSERT_TRUE(gui_test::WaitForPreviewPages(preview)) << zoomSteps;
        // currentPage counts from 1 while ShownPage and PaintPageImage count from 0.
        const std::optional<platform::PagePreview::PageImage> shown = preview.ShownPage(preview.currentPage() - 1);
        ASSERT_TRUE(shown.has_value());
        EXPECT_DOUBLE_EQ(shown->pixelsPerPoint, preview.PixelsPerPoint());
        EXPECT_DOUBLE_EQ(pages->lastPixelsPerPoint, preview.PixelsPerPoint()) << "lines are sized for the screen";
        // Uses the region and scale of the image on show, since a difference in either would make
        // the two differ in size or content.
        const QImage direct =
            platform::PaintPageImage(*pages, preview.currentPage() - 1, shown->pixelsPerPoint, shown->region);
        ASSERT_FALSE(direct.isNull());
        EXPECT_EQ(shown->image, direct) << zoomSteps;
        // Guards against an empty success: two white images would be equal too, so the part
        // compared must have something drawn on it.
        QImage blank(direct.size(), direct.format());
        blank.fill(Qt::white);
        EXPECT_NE(direct, blank) << "the diagonal crosses the part in sight";
    }
}

// The page shows on the screen as painted: bars for its number on white
// paper, on a darker desk.
TEST_F(PagePreviewTest, ThePageInSightShowsItsOwnPicture) {
    const auto pages = std::make_shared<NumberedPages>(2);
    const auto pane = Open(pages);
    platform::PagePreview& preview = *pane->preview();
    ASSERT_TRUE(gui_test::WaitForPreviewPages(preview));
    const QImage shown = preview.viewport()->grab().toImage();
    const qreal ppp = preview.PixelsPerPoint();
    const QPointF corner = preview.PageRect(0).topLeft();
    const std::optional<QPointF> middle = preview.VisibleCentre();
    ASSERT_TRUE(middle.has_value());
    // Works out where the page's top left corner lies in the grabbed picture. The centre of the
    // viewport shows the point `middle`, so the corner lies that far up and left of the centre,
    // scaled to pixels. With a viewport 600 wide, a centre 297.5 points into the page and one
    // pixel a point, it is at 300 - 297.5 = 2.5.
    const QPointF origin = QPointF(shown.width() / 2.0, shown.height() / 2.0) - (*middle - corner) * ppp;
    const auto at = [&](qreal x, qreal y) { return shown.pixel((origin + QPointF(x, y) * ppp).toPoint()); };
    // The point is within the first bar, which spans 40 to 50 across and 40 to 100 down.
    EXPECT_EQ(qGray(at(45, 70)), 0) << "the first bar";
    EXPECT_EQ(qGray(at(70, 70)), 255) << "no second bar on page 1";
    EXPECT_EQ(qGray(at(300, 60)), 255) << "white paper";
    EXPECT_LT(qGray(shown.pixel(1, 1)), 255) << "the desk";
}

// One run of the paging test: the document's length, whether pages stand in pairs, the presses,
// and what must be in sight and enabled afterwards.
struct PagingCase {
    int pages;
    bool facing;
    int steps;      // times next is pressed
    int shown;      // the first page of the row in sight after them
    bool nextOn;
    bool previousOn;
};

class PreviewPagingTest : public PagePreviewTest, public testing::WithParamInterface<PagingCase> {};

// Next and previous go a page (or a pair) at a time and are greyed at the
// ends; the bar says which page is in sight of how many.
TEST_P(PreviewPagingTest, NextAndPreviousStopAtTheEnds) {
    const PagingCase& c = GetParam();
    const auto pane = Open(std::make_shared<NumberedPages>(c.pages));
    if (c.facing) {
        // The command switches between one page and two; a new pane starts with one.
        ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNumPage));
    }
    EXPECT_EQ(pane->preview()->pageCount(), c.pages);
    // RunCommand has to return true even at the last page, since some rows press next more often
    // than there are pages.
    for (int step = 0; step < c.steps; ++step) ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNext));
    EXPECT_EQ(pane->preview()->currentPage(), c.shown);
    EXPECT_EQ(Command(*pane, platform::kIdPreviewNext)->isEnabled(), c.nextOn);
    EXPECT_EQ(Command(*pane, platform::kIdPreviewPrev)->isEnabled(), c.previousOn);
    EXPECT_EQ(pane->PageNumberText(),
              platform::strings::Text(platform::strings::kPreviewPageNumber).arg(c.shown).arg(c.pages));
    EXPECT_TRUE(pane->PageNumberText().contains(QString::number(c.pages)));
    EXPECT_TRUE(pane->preview()->fitted()) << "paging keeps the page whole";
}

// With five pages in pairs the rows are 1-2, 3-4 and 5, so one press leads to 3 and a second to 5,
// where next is greyed. Two facing pages make a single row, so both buttons are greyed from the
// start. Five presses on three pages stay at 3.
INSTANTIATE_TEST_SUITE_P(Rows, PreviewPagingTest,
                         testing::Values(PagingCase{1, false, 0, 1, false, false},
                                         PagingCase{1, false, 2, 1, false, false},
                                         PagingCase{3, false, 0, 1, true, false},
                                         PagingCase{3, false, 1, 2, true, true},
                                         PagingCase{3, false, 2, 3, false, true},
                                         PagingCase{3, false, 5, 3, false, true},
                                         PagingCase{5, true, 0, 1, true, false},
                                         PagingCase{5, true, 1, 3, true, true},
                                         PagingCase{5, true, 2, 5, false, true},
                                         PagingCase{2, true, 0, 1, false, false}));

TEST_F(PagePreviewTest, PreviousGoesBackAPageAndTwoPagesShowSideBySide) {
    const auto pane = Open(std::make_shared<NumberedPages>(4), {900, 500});
    platform::PagePreview& preview = *pane->preview();
    // Three presses lead from page 1 to page 4, and going back one gives 3.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNext));
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewPrev));
    EXPECT_EQ(preview.currentPage(), 3);
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNumPage));
    EXPECT_EQ(preview.mode(), platform::PagePreview::Mode::Facing);
    // PageRect counts from 0, so 2 and 3 are the third and fourth pages: level with each other as
    // a pair, one below the other again after the command is given a second time.
    EXPECT_DOUBLE_EQ(preview.PageRect(2).top(), preview.PageRect(3).top());
    EXPECT_LT(preview.PageRect(2).right(), preview.PageRect(3).left());
    EXPECT_GE(preview.currentPage(), 3) << "the pair holding the page in sight";
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewNumPage));
    EXPECT_LT(preview.PageRect(2).bottom(), preview.PageRect(3).top());
}

// The window goes on while pages are painted: the pane opens and zooms
// while no page can be finished, and zooming again tells the painting for
// the zoom left behind to stop; the page then comes at the new zoom.
TEST_F(PagePreviewTest, HeldPagesNeverHoldTheWindowAndStaleWorkStops) {
    const auto pages = std::make_shared<NumberedPages>(1, true);
    const auto pane = Open(pages);
    EXPECT_FALSE(pane->preview()->PagesInSightReady());
    // Gives the painting for the fitted zoom time to start, so that the next zoom has work to
    // overtake.
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewZoomIn));
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(pane->RunCommand(platform::kIdPreviewZoomIn));
    EXPECT_FALSE(pane->preview()->PagesInSightReady());
    // From here a painting can finish; up to this point nothing but a stop could end it within the
    // ten seconds.
    pages->LetGo();
    ASSERT_TRUE(gui_test::WaitForPreviewPages(*pane->preview()));
    EXPECT_EQ(pages->gaveUp, 0) << "nothing waited for a page";
    // At least one rather than an exact count, because how many paintings got under way before
    // being overtaken depends on timing.
    EXPECT_GE(pages->stopped, 1) << "the work for the zooms passed was stopped";
    EXPECT_DOUBLE_EQ(pane->preview()->ShownPage(0)->pixelsPerPoint, pane->preview()->PixelsPerPoint());
}

TEST_F(PagePreviewTest, ClosingWhilePagesArePaintedStopsTheWork) {
    const auto pages = std::make_shared<NumberedPages>(2, true);
    {
        // The inner block destroys the pane while its pages are still held, and the source lives
        // on for the checks after it.
        const auto pane = Open(pages);
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_GE(pages->stopped, 1);
    EXPECT_EQ(pages->gaveUp, 0);
    // Only the test's own pointer may be left, so the work must have ended and let go of the
    // source by the time the pane's destructor returns.
    EXPECT_EQ(pages.use_count(), 1) << "no work holds the pages any more";
}

TEST_F(PagePreviewTest, TheSaveCommandAsksTheHostAndPrintAndSaveNeedPages) {
    const auto pane = Open(std::make_shared<NumberedPages>(2));
    int saves = 0;
    // The pane does not save by itself; the button calls this hook, and the count shows that it
    // ran once.
    pane->onSavePdf = [&saves] { ++saves; };
    QAction* save = Command(*pane, platform::kIdPreviewSavePdf);
    ASSERT_NE(save, nullptr);
    // The button takes the second line of the command's string; 58119 is the command's number as
    // filled in by Strings.
    EXPECT_EQ(save->text(), QStringLiteral("command 58119"));
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(saves, 1);

    // A source without pages still opens, but has nothing to save, print or page through.
    const auto empty = Open(std::make_shared<NumberedPages>(0));
    EXPECT_FALSE(Command(*empty, platform::kIdPreviewSavePdf)->isEnabled());
    EXPECT_FALSE(Command(*empty, platform::kIdPreviewPrint)->isEnabled());
    EXPECT_FALSE(Command(*empty, platform::kIdPreviewNext)->isEnabled());
}

} // namespace
