/*
 * Drives the maze view through commands, wheel turns, keys and drags, then reads back its zoom,
 * scroll position and pixels. The tests share one relation: a viewport point plus the scroll
 * position, divided by the zoom, gives the picture point. Tables of rows run on a single view, so
 * each row first sets the zoom or scroll position it starts from. Where a row sets both, the zoom
 * comes first, because it decides how far the scroll bars reach.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include "docview/maze_canvas.h"
#include "platform/framework/command_ids.h"
#include "res/resource_ids.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/painted_picture.h"

namespace {

// One zoom step multiplies or divides by this, so two steps double or halve the zoom.
const double kRoot2 = std::sqrt(2.0);

class ViewZoomPanTest : public docview_test::DocViewTest {
protected:
    // A view of 300 × 250 pixels over a picture of 1030 × 1030.
    void ShowBigMaze() {
        view_->resize(300, 250);
        view_->show();
        view_->GenerateMaze(1000, 1000, 100, 100);
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(view_->HasPicture());
    }
    // In device pixels, at the current zoom. It turns negative when a fitted picture is centred
    // with room around it.
    QPoint Scroll() const { return view_->GetDeviceScrollPosition(); }
    // The scroll bars clamp what they are given, so a point beyond the range at the current zoom
    // is cut short without any error.
    void ScrollTo(QPoint at) {
        view_->horizontalScrollBar()->setValue(at.x());
        view_->verticalScrollBar()->setValue(at.y());
    }
    // The picture point at `at` in the viewport.
    QPointF PicturePointAt(QPoint at) const { return QPointF(Scroll() + at) / view_->Zoom(); }
    // Sends one wheel event straight to the viewport, handled before this returns. The pixel delta
    // is left empty, so only the angle says how far the wheel turned; 120 is one notch.
    void Wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(at), QPointF(view_->viewport()->mapToGlobal(at)), QPoint(), angle, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view_->viewport(), &event);
    }
    // Asks the view for a command's state as a menu would. `checked` is optional, so callers give
    // value_or the answer that fails their check, and a state never filled in can't pass.
    platform::CmdUI State(platform::CommandId id) {
        platform::CmdUI ui;
        ui.id = id;
        EXPECT_TRUE(view_->OnUpdateCommand(ui));
        return ui;
    }
    // Uses the viewport's size as it would be without scroll bars, so the result is the same
    // whether or not the bars are showing. For 300 × 250 the height is the tighter side, giving at
    // most 250 / 1030, about 0.243.
    double Fit() const { return docview::FitZoom(QSize(1030, 1030), view_->maximumViewportSize()); }
};

TEST_F(ViewZoomPanTest, ANewMazeShowsAtActualSizeFromItsTopLeftCorner) {
    ShowBigMaze();
    EXPECT_EQ(view_->Zoom(), 1);
    EXPECT_EQ(view_->totalSize(), QSize(1030, 1030));
    ScrollTo({400, 300});
    // Without this guard the check for (0, 0) below would also pass if the view had never
    // scrolled.
    ASSERT_EQ(Scroll(), QPoint(400, 300));
    view_->GenerateMaze(1000, 1000, 100, 100);
    EXPECT_EQ(Scroll(), QPoint(0, 0));
    EXPECT_TRUE(docview_test::ShowsItsBands(*view_));
}

// One command run from a given zoom. A negative `from` stands for the fit as well, since that
// value is known only once the view has its size.
struct CommandRow {
    const char* name;
    double from;
    platform::CommandId command;
    double to;  // negative: the fit
};

TEST_F(ViewZoomPanTest, ZoomCommandsStepFromTheFitUpTo3200Percent) {
    ShowBigMaze();
    const CommandRow rows[] = {
        {"in from 100 %", 1, res::kIdViewZoomIn, kRoot2},
        {"in from 141 %", kRoot2, res::kIdViewZoomIn, 2},
        {"out from 100 %", 1, res::kIdViewZoomOut, 1 / kRoot2},
        {"in at the top", docview::kMaxZoom, res::kIdViewZoomIn, docview::kMaxZoom},
        {"out at the fit", -1, res::kIdViewZoomOut, -1},
        {"actual size from 800 %", 8, res::kIdViewZoomActual, 1},
        {"actual size from the fit", -1, res::kIdViewZoomActual, 1},
    };
    for (const CommandRow& row : rows) {
        // Sets the starting zoom afresh, so no row depends on where the one before it ended.
        view_->ZoomAbout(row.from < 0 ? Fit() : row.from, QPoint(0, 0));
        EXPECT_TRUE(view_->OnCommand(row.command)) << row.name;
        EXPECT_NEAR(view_->Zoom(), row.to < 0 ? Fit() : row.to, 1e-9) << row.name;
        // The scrolled size is rounded up to whole pixels: at 141 % the side is 1030 × 1.41421,
        // about 1456.6, so 1457.
        const QSize zoomed(static_cast<int>(std::ceil(1030 * view_->Zoom())),
                           static_cast<int>(std::ceil(1030 * view_->Zoom())));
        EXPECT_EQ(view_->totalSize(), zoomed) << row.name;
    }
    // Down from 100 % the steps end at the fit, below the last whole step.
    view_->ZoomAbout(1, QPoint(0, 0));
    // The steps from 100 % go 0.707, 0.5, 0.354, 0.25 and then the fit. The rest of the twenty
    // check that further commands stay there.
    for (int i = 0; i < 20; ++i) view_->OnCommand(res::kIdViewZoomOut);
    EXPECT_NEAR(view_->Zoom(), Fit(), 1e-12);
    // Lets pending layout work finish before the scroll bars are read.
    QApplication::processEvents();
    // A maximum of 0 leaves nothing to scroll to.
    EXPECT_EQ(view_->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view_->verticalScrollBar()->maximum(), 0);
}

TEST_F(ViewZoomPanTest, ZoomCommandsNeedAPictureButTheFitIsAlwaysThere) {
    for (const platform::CommandId id : {res::kIdViewZoomIn, res::kIdViewZoomOut, res::kIdViewZoomActual})
        EXPECT_FALSE(State(id).enabled) << id;
    // Fitting is a mode that can be chosen before there is a maze, unlike the other three
    // commands, which act on a picture.
    EXPECT_TRUE(State(res::kIdViewZoomFit).enabled);
    EXPECT_FALSE(State(res::kIdViewZoomFit).checked.value_or(true));
    ShowBigMaze();
    for (const platform::CommandId id : {res::kIdViewZoomIn, res::kIdViewZoomOut, res::kIdViewZoomActual})
        EXPECT_TRUE(State(id).enabled) << id;
}

// One wheel turn: the scroll position and zoom before it, the cursor in the viewport, the notches
// (positive zooms in) and the zoom expected after.
struct WheelZoomRow {
    QPoint scroll;
    double zoom;
    QPoint cursor;
    int notches;
    double zoomAfter;
};

// The picture point under the cursor stays under it, to the pixel, unless
// the picture's edge stops the scroll.
TEST_F(ViewZoomPanTest, CtrlWheelZoomsAboutThePointUnderTheCursor) {
    ShowBigMaze();
    const WheelZoomRow rows[] = {
        {{200, 300}, 1, {50, 70}, 1, kRoot2},
        {{200, 300}, 1, {250, 200}, -1, 1 / kRoot2},
        {{500, 600}, 2, {10, 240}, 1, 2 * kRoot2},
        {{900, 900}, 4, {299, 0}, -1, 2 * kRoot2},
        {{0, 0}, 0.5, {150, 120}, 1, 1 / kRoot2},
    };
    for (const WheelZoomRow& row : rows) {
        // Zoom before scrolling: the row that starts at (900, 900) needs the range of 400 %, as at
        // 100 % the bars end near 730 across.
        view_->ZoomAbout(row.zoom, QPoint(0, 0));
        ScrollTo(row.scroll);
        const QPointF before = PicturePointAt(row.cursor);
        // Traced for the third row: cursor (10, 240) over scroll (500, 600) at zoom 2 is picture
        // point (255, 420). At 2.828 that point lies about 721 pixels across, so the scroll must
        // become about 711 to keep it under the cursor.
        Wheel(row.cursor, QPoint(0, 120 * row.notches), Qt::ControlModifier);
        EXPECT_NEAR(view_->Zoom(), row.zoomAfter, 1e-9);
        const QPointF after = PicturePointAt(row.cursor);
        // The scroll position is in whole pixels, so the point may be off by one view pixel, which
        // is 1 / zoom in picture units.
        EXPECT_NEAR(after.x(), before.x(), 1 / view_->Zoom()) << row.cursor.x() << "," << row.cursor.y();
        EXPECT_NEAR(after.y(), before.y(), 1 / view_->Zoom()) << row.cursor.x() << "," << row.cursor.y();
    }
}

TEST_F(ViewZoomPanTest, FitShowsTheWholeMazeFollowsResizesAndIsRemembered) {
    ShowBigMaze();
    ASSERT_FALSE(view_->FitsWindow());
    EXPECT_TRUE(view_->OnCommand(res::kIdViewZoomFit));
    EXPECT_TRUE(State(res::kIdViewZoomFit).checked.value_or(false));
    // Checks the fitted state for whatever size and maze the view has now; it is run again after
    // each change to either.
    const auto wholeInSight = [&] {
        QApplication::processEvents();
        const QSize zoomed = view_->totalSize();
        EXPECT_LE(zoomed.width(), view_->viewport()->width());
        EXPECT_LE(zoomed.height(), view_->viewport()->height());
        // One side fills the view but for the rounding of the zoom.
        EXPECT_TRUE(zoomed.width() >= view_->viewport()->width() - 1 || zoomed.height() >= view_->viewport()->height() - 1);
        // In the middle: the room left over on either side alike.
        const QSize room = view_->viewport()->size() - zoomed;
        // The scroll position is minus half the spare room: with 50 pixels left over across, it is
        // -25.
        EXPECT_EQ(Scroll(), -QPoint(room.width() / 2, room.height() / 2));
        const QPointF middle = PicturePointAt(view_->viewport()->rect().center());
        const double pixel = 1 / view_->Zoom() + 1;  // a view pixel, and the rounding of the room
        EXPECT_NEAR(middle.x(), zoomed.width() / view_->Zoom() / 2, pixel) << "the view's middle is the picture's";
        EXPECT_NEAR(middle.y(), zoomed.height() / view_->Zoom() / 2, pixel);
    };
    wholeInSight();
    // The sizes cover a tighter height, a tighter width, and a view larger than the picture, where
    // the fit goes above 100 %, to nearly 1500 / 1030.
    for (const QSize size : {QSize(500, 400), QSize(120, 700), QSize(2000, 1500)}) {
        view_->resize(size);
        QApplication::processEvents();
        wholeInSight();
    }
    view_->resize(300, 250);
    // A maze made while the fit is on must be fitted too. This picture is 3030 × 630, so the width
    // now decides, at about 300 / 3030 or 0.099.
    view_->GenerateMaze(3000, 600, 30, 6);
    wholeInSight();
    EXPECT_TRUE(QSettings().value(QStringLiteral("View/FitWindow")).toBool());
    {
        // A second view picks the mode up from the settings as it is constructed, as the next
        // start would.
        CHalvekView another;
        EXPECT_TRUE(another.FitsWindow());
    }
    // Choosing a zoom of one's own turns it off, for the next start too;
    // the view's size then leaves the zoom alone.
    const double fit = view_->Zoom();
    EXPECT_TRUE(view_->OnCommand(res::kIdViewZoomIn));
    EXPECT_FALSE(view_->FitsWindow());
    EXPECT_FALSE(State(res::kIdViewZoomFit).checked.value_or(true));
    const double chosen = view_->Zoom();
    // From about 0.099 the next step up is 0.125.
    EXPECT_NEAR(chosen, docview::ZoomStepIn(fit), 1e-12);
    // At 0.125 the picture is only about 79 pixels tall, less than the view, so a view that still
    // centred it would have a negative y here.
    EXPECT_GE(Scroll().x(), 0) << "from its top-left corner again, without the fit";
    EXPECT_GE(Scroll().y(), 0);
    view_->resize(400, 400);
    // Compared exactly, because a resize must not recompute a chosen zoom at all.
    EXPECT_EQ(view_->Zoom(), chosen);
    EXPECT_FALSE(QSettings().value(QStringLiteral("View/FitWindow")).toBool());
}

// LeftDragAlone is the counter-case: without the space key a left drag must not pan.
enum class Gesture { KeyRight, KeyDown, KeyLeft, KeyUp, Wheel, ShiftWheel, MiddleDrag, SpaceDrag, LeftDragAlone };

struct PanRow {
    const char* name;
    Gesture gesture;
    QPoint moved;  // of the scroll position, from (300, 300)
};

TEST_F(ViewZoomPanTest, KeysWheelAndDragsPan) {
    ShowBigMaze();
    const int line = view_->lineSize().width();
    ASSERT_EQ(line, 10);
    // The lines per notch are a system setting, so the distance is worked out from it: 3 lines
    // would give 30 pixels.
    const int wheelStep = QApplication::wheelScrollLines() * line;
    const PanRow rows[] = {
        {"right", Gesture::KeyRight, {line, 0}},
        {"down", Gesture::KeyDown, {0, line}},
        {"left", Gesture::KeyLeft, {-line, 0}},
        {"up", Gesture::KeyUp, {0, -line}},
        {"wheel back", Gesture::Wheel, {0, wheelStep}},
        {"shift wheel back", Gesture::ShiftWheel, {wheelStep, 0}},
        {"middle drag", Gesture::MiddleDrag, {-40, -25}},
        {"space drag", Gesture::SpaceDrag, {-40, -25}},
        {"left drag without space", Gesture::LeftDragAlone, {0, 0}},
    };
    for (const PanRow& row : rows) {
        // From (300, 300) there is room on all sides, so no row's move is cut off by the end of a
        // scroll bar.
        ScrollTo({300, 300});
        QWidget* port = view_->viewport();
        switch (row.gesture) {
        case Gesture::KeyRight: QTest::keyClick(view_, Qt::Key_Right); break;
        case Gesture::KeyDown: QTest::keyClick(view_, Qt::Key_Down); break;
        case Gesture::KeyLeft: QTest::keyClick(view_, Qt::Key_Left); break;
        case Gesture::KeyUp: QTest::keyClick(view_, Qt::Key_Up); break;
        case Gesture::Wheel: Wheel({100, 100}, {0, -120}, Qt::NoModifier); break;
        // The same vertical turn as above; Shift alone makes it scroll sideways.
        case Gesture::ShiftWheel: Wheel({100, 100}, {0, -120}, Qt::ShiftModifier); break;
        case Gesture::MiddleDrag:
        case Gesture::SpaceDrag:
        case Gesture::LeftDragAlone: {
            const bool space = row.gesture == Gesture::SpaceDrag;
            const Qt::MouseButton button = row.gesture == Gesture::MiddleDrag ? Qt::MiddleButton : Qt::LeftButton;
            if (space) {
                // The key goes to the view and the mouse events to its viewport. Holding space
                // must show the open hand before any button is pressed.
                QTest::keyPress(view_, Qt::Key_Space);
                EXPECT_EQ(port->cursor().shape(), Qt::OpenHandCursor);
            }
            QTest::mousePress(port, button, {}, {100, 100});
            if (row.gesture != Gesture::LeftDragAlone) {
                EXPECT_EQ(port->cursor().shape(), Qt::ClosedHandCursor);
            }
            // Two moves, (20, 10) and then (20, 15), must add up to (40, 25). The picture follows
            // the hand, so the scroll position falls by that much.
            QTest::mouseMove(port, {120, 110});
            QTest::mouseMove(port, {140, 125});
            QTest::mouseRelease(port, button, {}, {140, 125});
            if (space) {
                // Space is still down after the button is let go, so the view is ready for another
                // drag; the arrow returns only with the key's release.
                EXPECT_EQ(port->cursor().shape(), Qt::OpenHandCursor);
                QTest::keyRelease(view_, Qt::Key_Space);
            }
            EXPECT_EQ(port->cursor().shape(), Qt::ArrowCursor) << row.name;
            break;
        }
        }
        EXPECT_EQ(Scroll(), QPoint(300, 300) + row.moved) << row.name;
    }
}

// Zoomed in, each picture pixel is a square of screen pixels, at the place
// the scroll position says.
TEST_F(ViewZoomPanTest, ZoomedInEachPicturePixelIsASquare) {
    ShowBigMaze();
    view_->ZoomAbout(4, QPoint(0, 0));
    ScrollTo({56, 40});
    const auto painted = testing_support::PaintedPicture(view_->PictureBands());
    ASSERT_NE(painted, nullptr);
    QImage shown;
    // With zoom 4 and scroll (56, 40), screen pixels 0 to 3 each way show picture pixel (14, 10),
    // and x = 4 starts the next one. The mask drops the alpha byte that QImage adds.
    const auto matches = [&] {
        shown = docview_test::Shown(*view_);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if ((shown.pixel(x, y) & 0xFFFFFF) != painted->At((x + 56) / 4, (y + 40) / 4)) return false;
            }
        }
        return true;
    };
    // The view may need time to paint its tiles, so this looks again every 20 ms, for up to about
    // 5 seconds.
    for (int i = 0; i < 250 && !matches(); ++i) QTest::qWait(20);
    EXPECT_TRUE(matches());
}

} // namespace
