/*
 * Checks the shape items of the maze menu in a started application: their texts, order, prompts
 * and marks, and that a chosen shape survives a restart. The first test walks the menus as the
 * menu bar holds them and compares each item with the command table and the string resources. The
 * second goes through command routing instead, stops the application and asks the new document and
 * command state.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "docview/shape_choice.h"
#include "platform/framework/prompt_string.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "tests/app/app_fixture.h"

namespace {

using app_test::AppTest;

class ShapeMenuBarTest : public AppTest {
protected:
    QMenu* MazeMenu() { return frame().bars().menuBar()->actions().at(2)->menu(); }

    // The items of `menu` as it shows them, without the expand item of
    // personalized menus.
    static QList<QAction*> Items(QMenu* menu) {
        // Emitting the signal by hand runs whatever updates the menu before it opens, without a
        // popup on screen. The expand item is then dropped from the copied list, not from the
        // menu.
        emit menu->aboutToShow();
        QList<QAction*> items = menu->actions();
        items.removeIf([](QAction* item) { return item->objectName() == QLatin1String("halvekExpandItem"); });
        return items;
    }
};

// 形状 sits beside 算法: four radio items, a separator, the two outlines
// with check marks; 墙厚 follows 回路. Every item shows its prompt.
TEST_F(ShapeMenuBarTest, TheShapeSubmenuAndTheWallWidthItemStandBesideTheirNeighbours) {
    ASSERT_TRUE(Start());
    const QList<QAction*> maze = Items(MazeMenu());
    ASSERT_GE(maze.size(), 4);
    EXPECT_EQ(maze.at(0)->text(), QStringLiteral("算法(&A)"));
    EXPECT_EQ(maze.at(1)->text(), QStringLiteral("形状(&H)"));
    EXPECT_EQ(maze.at(2)->text(), QStringLiteral("回路(&L)..."));
    EXPECT_EQ(maze.at(3)->text(), QStringLiteral("墙厚(&W)..."));
    QMenu* shapes = maze.at(1)->menu();
    ASSERT_NE(shapes, nullptr);
    const QList<QAction*> items = Items(shapes);
    const QStringList texts{"矩形", "六边形", "三角形", "圆形", "", "图片轮廓...", "文字轮廓..."};
    ASSERT_EQ(items.size(), texts.size());
    // Runs parallel to texts, so both must change together; 0 marks the separator, which has no
    // command to look up.
    const platform::CommandId ids[] = {res::kIdMazeShapeFirst,     res::kIdMazeShapeFirst + 1, res::kIdMazeShapeFirst + 2,
                                       res::kIdMazeShapeLast,      0,                          res::kIdMazeMaskPicture,
                                       res::kIdMazeMaskText};
    for (int i = 0; i < texts.size(); ++i) {
        QAction* item = items.at(i);
        if (ids[i] == 0) {
            EXPECT_TRUE(item->isSeparator());
            continue;
        }
        EXPECT_EQ(item->text(), texts[i]);
        EXPECT_EQ(frame().bars().FindMenuAction(ids[i]), item) << i;
        EXPECT_TRUE(item->isVisible()) << i;
        EXPECT_TRUE(item->isEnabled()) << i;
        const auto prompt = platform::SplitPromptString(res::TableString(ids[i]));
        EXPECT_FALSE(prompt.prompt.isEmpty()) << i;
        EXPECT_EQ(item->statusTip(), prompt.prompt) << i;
        const bool radio = i < 4;
        // The first four items must share an exclusive group, so that choosing one clears the
        // others; the outlines at 5 and 6 must not be in one.
        EXPECT_EQ(item->actionGroup() != nullptr && item->actionGroup()->isExclusive(), radio) << i;
        EXPECT_EQ(item->isChecked(), i == 0) << "nothing stored: the rectangle, no outline";
    }
    EXPECT_TRUE(platform::SplitPromptString(res::TableString(res::kIdMazeShapeLast)).prompt.contains("行数为环数"));
    EXPECT_FALSE(platform::SplitPromptString(res::TableString(res::kIdMazeWallWidth)).prompt.isEmpty());
}

TEST_F(ShapeMenuBarTest, TheShapeComesBackAtTheNextStartMarkedInTheMenu) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(frame().RouteCommand(docview::ShapeCommand(shape::ShapeKind::Circle)));
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(document().ChosenShape().kind, shape::ShapeKind::Circle);
    // The fallbacks are the opposite of what is expected: a command that reports no check state at
    // all fails both lines rather than passing the second by accident.
    EXPECT_TRUE(frame().QueryCommand(res::kIdMazeShapeLast).checked.value_or(false));
    EXPECT_FALSE(frame().QueryCommand(res::kIdMazeShapeFirst).checked.value_or(true));
}

} // namespace
