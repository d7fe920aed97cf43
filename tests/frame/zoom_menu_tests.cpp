/*
 * Runs the zoom commands of the view menu in a started application and reads the results back from
 * the menu, the keyboard map, the maze view and the status bar. The fixture clears the remembered
 * fit before the start, so the tests begin with the fit off. Commands enter either as key clicks
 * on the frame or through RouteCommand, and their state comes back through QueryCommand. The last
 * test restarts the application to see that the fit survives in the stored settings.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <cmath>

#include "docview/maze_canvas.h"
#include "platform/framework/indicator_status_bar.h"
#include "platform/framework/keyboard_map.h"
#include "platform/framework/prompt_string.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "tests/app/app_fixture.h"

namespace {

using app_test::AppTest;

// The factor the tests expect of one zoom step: two steps in from 1 pass 1.414 and arrive at 2.
const double kRoot2 = std::sqrt(2.0);

// The settings as the application stores them, for writing before it starts.
QSettings Stored() {
    // QSettings can be neither copied nor moved, so the object has to be built in the return
    // statement; a named local would not compile. Objects for the same store within one process
    // see each other's changes.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                     QStringLiteral("Halvek"));
}

class ZoomMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Has to come before Start, or a fit left in the settings would already be on when the
        // tests expect it off.
        Stored().remove(QStringLiteral("View/FitWindow"));
        ASSERT_TRUE(Start());
    }
    QMenu* ZoomMenu() {
        // The view menu is found by its place, second in the menu bar, so a menu inserted before
        // it would break this lookup.
        QMenu* viewMenu = frame().bars().menuBar()->actions().at(1)->menu();
        for (QAction* item : viewMenu->actions()) {
            if (item->menu() != nullptr && item->text() == QStringLiteral("缩放(&Z)")) return item->menu();
        }
        return nullptr;
    }
    QLabel* ZoomPane() { return frame().bars().statusBar()->findChild<QLabel*>(QStringLiteral("ZoomPane")); }
};

TEST_F(ZoomMenuTest, TheViewMenuEndsWithTheZoomItemsAndTheirPrompts) {
    QMenu* menu = ZoomMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("缩放(&Z)"));
    // Stands in for opening the menu: whatever is connected to the signal runs, without a popup.
    emit menu->aboutToShow();
    struct Row {
        platform::CommandId id;
        const char* text;
        const char* tooltip;
    };
    // Qt shows the part of an item's text after the tab in the shortcut column.
    const Row rows[] = {
        {res::kIdViewZoomIn, "放大(&I)\tCtrl++", "放大"},
        {res::kIdViewZoomOut, "缩小(&O)\tCtrl+-", "缩小"},
        {res::kIdViewZoomActual, "实际大小(&A)\tCtrl+1", "实际大小"},
        {res::kIdViewZoomFit, "适合窗口(&F)\tCtrl+0", "适合窗口"},
    };
    for (const Row& row : rows) {
        QAction* item = frame().bars().FindMenuAction(row.id);
        ASSERT_NE(item, nullptr) << row.id;
        EXPECT_EQ(item->parent(), menu) << row.id;
        EXPECT_TRUE(item->isVisible()) << row.id;
        EXPECT_EQ(item->text(), QString::fromUtf8(row.text));
        // One table string holds both parts: the prompt has to match the item's status tip, the
        // tooltip has to match the row.
        const auto prompt = platform::SplitPromptString(res::TableString(row.id));
        EXPECT_FALSE(prompt.prompt.isEmpty()) << row.id;
        EXPECT_EQ(item->statusTip(), prompt.prompt);
        EXPECT_EQ(prompt.tooltip, QString::fromUtf8(row.tooltip));
    }
    // Without a maze only the fit can be chosen; it is a check item, off.
    EXPECT_FALSE(frame().QueryCommand(res::kIdViewZoomIn).enabled);
    EXPECT_TRUE(frame().QueryCommand(res::kIdViewZoomFit).enabled);
    // An empty optional would mean the command carries no check mark, so this comparison tells
    // "unchecked" from "not a check item".
    EXPECT_EQ(frame().QueryCommand(res::kIdViewZoomFit).checked, std::optional<bool>(false));
}

struct KeyRow {
    const char* name;
    double from;
    Qt::Key key;
    double to;  // negative: the fit
};

TEST_F(ZoomMenuTest, KeysZoomAndThePaneShowsThePercentage) {
    Activate();
    EXPECT_TRUE(ZoomPane() == nullptr || ZoomPane()->isHidden()) << "no maze, no zoom";
    view().GenerateMaze(1000, 1000, 100, 100);
    ASSERT_NE(ZoomPane(), nullptr);
    EXPECT_FALSE(ZoomPane()->isHidden());
    EXPECT_EQ(ZoomPane()->text(), QStringLiteral("100%"));
    // Ctrl+0 has to stay the last row, because the checks after the loop read the fit that it
    // leaves switched on.
    const KeyRow rows[] = {
        {"Ctrl++", 1, Qt::Key_Plus, kRoot2},
        {"Ctrl+=", kRoot2, Qt::Key_Equal, 2},
        {"Ctrl+-", 1, Qt::Key_Minus, 1 / kRoot2},
        {"Ctrl+1", 8, Qt::Key_1, 1},
        {"Ctrl+0", 1, Qt::Key_0, -1},
    };
    for (const KeyRow& row : rows) {
        // Sets the starting zoom afresh, so a row does not depend on the result of the one before.
        view().ZoomAbout(row.from, QPoint(0, 0));
        QTest::keyClick(&frame(), row.key, Qt::ControlModifier);
        // The fit is worked out for a picture of 1030 by 1030, 30 more each way than the sizes
        // given to GenerateMaze.
        const double fit = docview::FitZoom(QSize(1030, 1030), view().maximumViewportSize());
        EXPECT_NEAR(view().Zoom(), row.to < 0 ? fit : row.to, 1e-9) << row.name;
    }
    EXPECT_TRUE(view().FitsWindow());
    EXPECT_EQ(frame().QueryCommand(res::kIdViewZoomFit).checked, std::optional<bool>(true));
    // A picture whose fit is below 1 %, so that every row can be shown.
    view().GenerateMaze(200000, 200000, 10, 10);
    const struct {
        double zoom;
        const char* shown;
    } panes[] = {{2, "200%"}, {kRoot2, "141%"}, {1 / kRoot2, "70.7%"}, {1.0 / 128, "0.781%"}, {32, "3200%"}};
    // The rows expect three significant digits with whole digits kept: 0.70711 reads 70.7%,
    // 0.0078125 reads 0.781%, and 32 reads 3200%.
    for (const auto& pane : panes) {
        view().ZoomAbout(pane.zoom, QPoint(0, 0));
        // Compared exactly, so the view must neither round nor limit a zoom between 1/128 and 32.
        EXPECT_EQ(view().Zoom(), pane.zoom);
        EXPECT_EQ(ZoomPane()->text(), QString::fromLatin1(pane.shown)) << pane.shown;
    }
    // The lock-key panes keep their places, right of the zoom.
    platform::IndicatorStatusBar* status = frame().bars().statusBar();
    EXPECT_LT(ZoomPane()->geometry().right(), status->Indicator(platform::kIdIndicatorCaps)->geometry().left());
}

// The zoom keys are the keyboard map's defaults, so that the keyboard page
// of the customization lists and changes them as any other.
TEST_F(ZoomMenuTest, ZoomKeysCanBeChangedAsAnyOther) {
    platform::KeyboardMap& keys = frame().Keyboard();
    const struct {
        platform::CommandId id;
        QStringList keys;
    } defaults[] = {
        {res::kIdViewZoomIn, {"Ctrl++", "Ctrl+="}},
        {res::kIdViewZoomOut, {"Ctrl+-"}},
        {res::kIdViewZoomActual, {"Ctrl+1"}},
        {res::kIdViewZoomFit, {"Ctrl+0"}},
    };
    for (const auto& row : defaults) {
        QStringList shown;
        // The portable form spells the modifiers the same on each platform and in each language,
        // as the expected lists do.
        for (const QKeySequence& key : keys.Keys(row.id)) shown.append(key.toString(QKeySequence::PortableText));
        // Both lists are sorted because the order in which a command's keys are listed does not
        // matter here.
        shown.sort();
        QStringList expected = row.keys;
        expected.sort();
        EXPECT_EQ(shown, expected) << row.id;
    }
    keys.Assign(res::kIdViewZoomIn, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    Activate();
    view().GenerateMaze(1000, 1000, 100, 100);
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // The new maze starts at 100%, so one step through the reassigned key gives the root of two.
    EXPECT_NEAR(view().Zoom(), kRoot2, 1e-12);
    keys.Reset();
}

// 适合窗口 is kept across starts: the next start shows every maze whole.
TEST_F(ZoomMenuTest, TheFitIsRememberedAcrossStarts) {
    EXPECT_TRUE(frame().RouteCommand(res::kIdViewZoomFit));
    EXPECT_TRUE(view().FitsWindow());
    // The test calls frame() and view() again after the restart instead of keeping references
    // across it.
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().QueryCommand(res::kIdViewZoomFit).checked, std::optional<bool>(true));
    view().GenerateMaze(4000, 3000, 40, 30);
    EXPECT_LT(view().Zoom(), 1);
    // maximumViewportSize is the room there would be without scroll bars, so staying within it
    // both ways means the whole maze is in sight.
    EXPECT_LE(view().totalSize().width(), view().maximumViewportSize().width());
    EXPECT_LE(view().totalSize().height(), view().maximumViewportSize().height());
    // Choosing the fit a second time switches it off, and the stored value has to follow at once,
    // while the application still runs.
    EXPECT_TRUE(frame().RouteCommand(res::kIdViewZoomFit));
    EXPECT_FALSE(Stored().value(QStringLiteral("View/FitWindow")).toBool());
}

} // namespace
