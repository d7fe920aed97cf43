#include <gtest/gtest.h>

#include <QDockWidget>
#include <QScrollBar>
#include <QPainter>
#include <QTest>

#include "docview/overview_landmarks.h"
#include "frame/overview_pane.h"
#include "maze/door.h"
#include "shape/shape_doors.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

using app_test::AppTest;

class OverviewTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        Activate();
    }

    bool Shown() { return frame().overviewDock()->isVisibleTo(&frame()); }

    // The view's overview image of `size`, once the canvas's worker made it.
    QImage OverviewOf(QSize size) {
        QImage image;
        const bool made = QTest::qWaitFor([&] {
            image = view().OverviewImage(size);
            return !image.isNull();
        }, 10000);
        EXPECT_TRUE(made) << "no overview within ten seconds";
        return image;
    }

    // The overview is made on the canvas's worker: paints until it is there.
    QRect WaitForImage(OverviewPane* pane) {
        const bool made = QTest::qWaitFor([pane] {
            pane->repaint();
            return !pane->ImageRect().isEmpty();
        }, 5000);
        EXPECT_TRUE(made) << "no overview within five seconds";
        return pane->ImageRect();
    }
};

TEST_F(OverviewTest, TheCommandShowsAndHidesTheDockWhichIsHiddenAtFirstAndRemembered) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(frame().QueryCommand(res::kIdViewOverview).checked, std::optional<bool>(false));
    EXPECT_TRUE(frame().QueryCommand(res::kIdViewOverview).enabled);
    EXPECT_TRUE(frame().RouteCommand(res::kIdViewOverview));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(frame().QueryCommand(res::kIdViewOverview).checked, std::optional<bool>(true));
    EXPECT_EQ(frame().overviewDock()->windowTitle(), QStringLiteral("概览"));

    Stop();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Shown()) << "shown again, as the layout was left";
    EXPECT_TRUE(frame().RouteCommand(res::kIdViewOverview));
    EXPECT_FALSE(Shown());
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Shown());
}

// The overview shows the whole picture; a press in it centres the view on
// that point of the picture, and dragging follows the pointer.
TEST_F(OverviewTest, PressingAndDraggingInItMoveTheView) {
    view().GenerateMaze(3000, 2000, 150, 100);
    ASSERT_TRUE(frame().RouteCommand(res::kIdViewOverview));
    OverviewPane* pane = frame().overview();
    const QRect image = WaitForImage(pane);
    ASSERT_FALSE(image.isEmpty());
    EXPECT_NEAR(double(image.width()) / image.height(), 3030.0 / 2030.0, 0.05) << "proportions kept";

    QScrollBar* across = view().horizontalScrollBar();
    QScrollBar* down = view().verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(down->maximum(), 0);

    const struct {
        const char* name;
        QPointF at;  // in fractions of the image
        int x, y;    // the scroll position expected, before the scroll bars' limits
    } rows[] = {
        {"the middle", {0.5, 0.5}, 1515 - view().viewport()->width() / 2, 1015 - view().viewport()->height() / 2},
        {"the top-left corner", {0, 0}, 0, 0},
        {"the bottom-right corner", {1, 1}, across->maximum(), down->maximum()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QPoint press(image.left() + static_cast<int>(row.at.x() * (image.width() - 1)),
                           image.top() + static_cast<int>(row.at.y() * (image.height() - 1)));
        QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, press);
        // Within a pixel of the overview, which is a few pixels of the picture.
        const double slack = 3030.0 / image.width() + 1;
        EXPECT_NEAR(across->value(), std::clamp(row.x, 0, across->maximum()), slack);
        EXPECT_NEAR(down->value(), std::clamp(row.y, 0, down->maximum()), slack);
        const QRectF shown = view().ShownFraction();
        EXPECT_NEAR(shown.left(), double(across->value()) / 3030, 1e-9);
        EXPECT_NEAR(shown.width(), double(view().viewport()->width()) / 3030, 1e-9);
    }

    QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, image.topLeft());
    QMouseEvent drag(QEvent::MouseMove, QPointF(image.center()), pane->mapToGlobal(QPointF(image.center())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drag);
    QTest::mouseRelease(pane, Qt::LeftButton, Qt::NoModifier, image.center());
    EXPECT_GT(across->value(), 0);
    EXPECT_GT(down->value(), 0);
}

// The visible part is framed in the highlight colour, and the frame moves
// with the view.
TEST_F(OverviewTest, TheVisiblePartIsFramed) {
    view().GenerateMaze(3000, 2000, 150, 100);
    ASSERT_TRUE(frame().RouteCommand(res::kIdViewOverview));
    OverviewPane* pane = frame().overview();
    const QColor highlight = pane->palette().highlight().color();
    const auto framedAt = [&](QPoint point) { return pane->grab().toImage().pixelColor(point) == highlight; };
    const QRect image = WaitForImage(pane);
    ASSERT_FALSE(image.isEmpty());
    const QRectF shown = view().ShownFraction();
    // The frame's right edge, half-way down its height.
    const QPoint edge(image.left() + static_cast<int>(std::lround(shown.right() * image.width())),
                      image.top() + static_cast<int>(shown.center().y() * image.height()));
    EXPECT_TRUE(framedAt(edge) || framedAt(edge + QPoint(1, 0)) || framedAt(edge - QPoint(1, 0)));
    view().horizontalScrollBar()->setValue(view().horizontalScrollBar()->maximum());
    pane->repaint();
    EXPECT_FALSE(framedAt(edge) || framedAt(edge + QPoint(1, 0)) || framedAt(edge - QPoint(1, 0)));
}

// A maze whose cells are too small to see in the overview shows its
// outline, its doors and its solution there, in the solution's red; one
// whose cells show keeps its plain reduction, doors being gaps in it.
TEST_F(OverviewTest, AMazeTooFineToSeeShowsItsDoorsAndSolution) {
    const auto reds = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120 ? 1 : 0;
            }
        return count;
    };
    const QSize size(200, 200);
    const maze::Doors doors{maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 799}};
    view().GenerateMaze(1600, 1600, 800, 800);
    view().SetMarks(doors, false);
    const int doorsOnly = reds(OverviewOf(size));
    EXPECT_GT(doorsOnly, 10) << "two red dots";
    view().SetMarks(doors, true);
    EXPECT_GT(reds(OverviewOf(size)), doorsOnly + 100) << "and the solution's line";

    view().GenerateMaze(1600, 1600, 800, 800, maze::Algorithm::Backtracker, 0, {shape::ShapeKind::Hex, std::nullopt, 1});
    ASSERT_NE(view().Shaped(), nullptr);
    view().SetShapeMarks({shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 0}, shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 5}}, false);
    EXPECT_GT(reds(OverviewOf(size)), 10) << "hexagons";

    view().GenerateMaze(200, 200, 20, 20);
    view().SetMarks({maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 19}}, false);
    EXPECT_EQ(reds(OverviewOf(size)), 0) << "cells that show: the reduction alone";
}

// The landmarks are drawn at the overview's scale: the outline as a dark
// line a pixel or so wide, the doors as red dots, the solution in red, each
// where the picture has it.
TEST(OverviewLandmarks, AreDrawnWhereThePictureHasThem) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    // On the overview's pixel centres at a tenth of the size.
    const docview::Landmarks marks{{QLineF(105, 105, 905, 105), QLineF(905, 105, 905, 905)},
                                   {QPointF(505, 905)},
                                   {QPointF(205, 505), QPointF(705, 505)},
                                   QColor(Qt::red)};
    {
        QPainter painter(&image);
        docview::PaintLandmarks(painter, 0.1, marks);
    }
    const auto red = [](QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120; };
    EXPECT_LT(qGray(image.pixel(50, 10)), 140) << "the outline's top";
    EXPECT_LT(qGray(image.pixel(90, 50)), 140) << "its right side";
    EXPECT_EQ(qGray(image.pixel(50, 20)), 255) << "nothing beside it";
    EXPECT_TRUE(red(image.pixel(50, 90))) << "the door";
    EXPECT_TRUE(red(image.pixel(45, 50))) << "the solution";
    EXPECT_EQ(qGray(image.pixel(45, 60)), 255);
}

} // namespace
