/*
 * Checks the looks by their pixels: a test applies a look, grabs a real widget or draws a menu
 * item into an image, and compares chosen points with the expected colours. For the styled looks
 * these come from AppearanceOf, the program's own table, so a changed colour there needs no change
 * here; the classic look is held to fixed values. Each test has its own LookManager, but the
 * application and its current look are shared.
 */
#include "platform/looks/look_manager.h"

#include <cstdlib>

#include <QApplication>
#include <QStyleOptionMenuItem>
#include <QPainter>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include "tests/support/gui_application.h"

namespace platform {
namespace {

// Gradients and antialiasing may shift a channel by a few steps.
::testing::AssertionResult NearColour(const QColor& actual, const char* expected) {
    const QColor want{QLatin1String(expected)};
    // Adds up the differences of the three channels, so 4 in each still passes with 12, while 13
    // in a single one fails. Alpha is not compared.
    const int off = std::abs(actual.red() - want.red()) + std::abs(actual.green() - want.green()) +
                    std::abs(actual.blue() - want.blue());
    if (off <= 12) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near " << expected;
}

QColor PixelAt(const QImage& image, int x, int y) {
    // Negative positions count back from the far edge: in an image 400 wide, -3 is column 397 and
    // -1 the last one. The point must lie inside the image.
    return image.pixelColor(x < 0 ? image.width() + x : x, y < 0 ? image.height() + y : y);
}

QWidget* ShownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is a private class of Qt, so it can be found only by its class name. A label
        // may exist while hidden, hence the second condition. Callers must expect null when no tip
        // is up.
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

struct StyledLook {
    unsigned command;
    VisualManager manager;
    Office2007Style style;
};

// Each number is paired with the manager and colour style that find its expected colours. The
// classic and system looks, 210 and 212, are not in the list.
constexpr StyledLook kStyledLooks[] = {
    {211, VisualManager::OfficeXP, Office2007Style::Blue},
    {213, VisualManager::Office2003, Office2007Style::Blue},
    {214, VisualManager::VS2005, Office2007Style::Blue},
    {215, VisualManager::Office2007, Office2007Style::Blue},
    {216, VisualManager::Office2007, Office2007Style::Black},
    {217, VisualManager::Office2007, Office2007Style::Silver},
    {218, VisualManager::Office2007, Office2007Style::Aqua},
};

class LookRenderingTest : public ::testing::Test {
protected:
    // Fetching the application here makes sure that it exists before the manager is built.
    LookRenderingTest() : looks_(testing_support::GuiApplication()) {}
    LookManager looks_;
};

TEST_F(LookRenderingTest, BarsArePaintedInTheLooksColours) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    window.addToolBar(QStringLiteral("标准"))->addAction(QStringLiteral("生成"));
    window.statusBar()->showMessage(QStringLiteral("就绪"));
    window.setCentralWidget(new QLabel);
    window.resize(400, 200);
    // The window is shown once, before the loop, so the looks must also reach widgets that are
    // already on screen.
    window.show();
    for (const StyledLook& look : kStyledLooks) {
        looks_.ApplyLook(look.command);
        // Lets Qt deliver the pending style and layout events before the bars are grabbed.
        QApplication::processEvents();
        const LookColours& colours = *AppearanceOf(look.manager, look.style).colours;
        const QImage menuBar = window.menuBar()->grab().toImage();
        const QImage statusBar = window.statusBar()->grab().toImage();
        // The points lie near the right end, clear of the menu titles and the message on the left.
        // The status bar is read 30 pixels in, to miss the size grip in its corner.
        EXPECT_TRUE(NearColour(PixelAt(menuBar, -3, 1), colours.menuBarTop)) << look.command;
        EXPECT_TRUE(NearColour(PixelAt(menuBar, -3, -2), colours.menuBarBottom)) << look.command;
        EXPECT_TRUE(NearColour(PixelAt(statusBar, -30, -2), colours.statusBottom)) << look.command;
    }
}

TEST_F(LookRenderingTest, ToolTipsTakeTheCurrentLook) {
    QWidget anchor;
    anchor.resize(100, 100);
    anchor.show();
    for (const StyledLook& look : kStyledLooks) {
        looks_.ApplyLook(look.command);
        QToolTip::showText(anchor.mapToGlobal(QPoint(10, 10)), QStringLiteral("生成"), &anchor);
        QWidget* tip = ShownToolTip();
        ASSERT_NE(tip, nullptr) << look.command;
        const QImage image = tip->grab().toImage();
        const LookColours& colours = *AppearanceOf(look.manager, look.style).colours;
        EXPECT_TRUE(NearColour(PixelAt(image, 0, 0), colours.tipBorder)) << look.command;
        // One pixel in from the corner is already inside the border, where the gradient starts;
        // row -2 is its other end.
        EXPECT_TRUE(NearColour(PixelAt(image, 1, 1), colours.tipTop)) << look.command;
        EXPECT_TRUE(NearColour(PixelAt(image, 1, -2), colours.tipBottom)) << look.command;
        QToolTip::hideText();
    }
}

TEST_F(LookRenderingTest, ClassicLookShowsFlatYellowToolTipsAfterAStyledLook) {
    QWidget anchor;
    anchor.resize(100, 100);
    anchor.show();
    // A styled look goes first, so that the classic one has to undo its tip colours.
    looks_.ApplyLook(216);
    looks_.ApplyLook(210);
    QToolTip::showText(anchor.mapToGlobal(QPoint(10, 10)), QStringLiteral("生成"), &anchor);
    QWidget* tip = ShownToolTip();
    ASSERT_NE(tip, nullptr);
    const QImage image = tip->grab().toImage();
    // Exact colours, near the top and near the bottom: a flat fill has no gradient that could
    // shift them.
    EXPECT_EQ(PixelAt(image, 2, 2), QColor("#FFFFE1"));
    EXPECT_EQ(PixelAt(image, 2, -3), QColor("#FFFFE1"));
    QToolTip::hideText();
}

// The classic look marks the current item of a radio group with a bullet in
// the check column, not with the tick of an ordinary checked item.
TEST_F(LookRenderingTest, ClassicLookMarksTheCurrentRadioItemWithABullet) {
    looks_.ApplyLook(210);
    auto render = [](QStyleOptionMenuItem::CheckType type, bool checked) {
        QStyleOptionMenuItem item;
        // Rectangle, palette, state and text are the same in all three drawings, so any difference
        // between the images comes from the mark.
        item.rect = QRect(0, 0, 200, 22);
        item.palette = QApplication::palette();
        item.state = QStyle::State_Enabled;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = QStringLiteral("Windows 2000(&2)");
        item.checkType = type;
        item.checked = checked;
        QImage image(item.rect.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and whole images are compared below, so it must be
        // filled first.
        image.fill(item.palette.color(QPalette::Button));
        QPainter painter(&image);
        QApplication::style()->drawControl(QStyle::CE_MenuItem, &item, &painter);
        return image;
    };
    const QImage bullet = render(QStyleOptionMenuItem::Exclusive, true);
    const QImage none = render(QStyleOptionMenuItem::Exclusive, false);
    const QImage tick = render(QStyleOptionMenuItem::NonExclusive, true);
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::Text);
    // Row 11 is the middle of the 22-pixel item, and column 10 lies in the check column to the
    // left of the text.
    EXPECT_EQ(bullet.pixelColor(10, 11), text) << "the bullet's centre";
    EXPECT_NE(none.pixelColor(10, 11), text) << "no mark on an unchecked item";
    EXPECT_NE(bullet, tick);
}

} // namespace
} // namespace platform
