/*
 * Drives the algorithm submenu of the running application and checks that menu items, command
 * states, the document's choice and the stored setting agree. The expectations come from one table
 * of algorithms in menu order, combined with docview::CanCarveWith, which tells whether a row
 * should be enabled or refused. Tests on AlgorithmMenuTest find the application already started.
 * Those on AlgorithmSettingTest call Start() and Stop() themselves, because a stored value only
 * shows its effect across a start.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "docview/algorithm_choice.h"
#include "docview/shape_choice.h"
#include "maze/carve/algorithm.h"
#include "maze/clock_seed.h"
#include "platform/framework/dialog_template.h"
#include "platform/framework/prompt_string.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "shape/carve_graph.h"
#include "tests/app/app_fixture.h"
#include "tests/docview/docview_fixture.h"

namespace {

using app_test::AppTest;
using maze::Algorithm;

// Read through a default-constructed QSettings while the application runs and through Stored()
// outside its run; both must reach the same entry.
constexpr const char* kKey = "Maze/Algorithm";
// Every algorithm with its command-line name, in the menu's order, whether
// or not this build's table holds it yet.
struct Named {
    Algorithm algorithm;
    const char* name;
};
// The position of a row counts: row i is compared with menu item i and text i, and a later test
// looks up the checked item by the enumerator's own value. Table, menu and enumerators therefore
// have to keep one order, starting with the backtracker at 0.
constexpr Named kEveryAlgorithm[] = {
    {Algorithm::Backtracker, "backtracker"},  {Algorithm::Prim, "prim"},
    {Algorithm::Kruskal, "kruskal"},          {Algorithm::Wilson, "wilson"},
    {Algorithm::AldousBroder, "aldous-broder"}, {Algorithm::HuntAndKill, "hunt-and-kill"},
    {Algorithm::GrowingTree, "growing-tree"}, {Algorithm::BinaryTree, "binary-tree"},
    {Algorithm::Sidewinder, "sidewinder"},    {Algorithm::Eller, "eller"},
    {Algorithm::Division, "division"},
};

// The one algorithm whose item is marked, or nothing when none or several are.
std::optional<Algorithm> Marked(CMainFrame& frame) {
    std::optional<Algorithm> marked;
    for (const Named& row : kEveryAlgorithm) {
        // An item that reports no check state at all counts as unmarked.
        if (!frame.QueryCommand(docview::AlgorithmCommand(row.algorithm)).checked.value_or(false)) continue;
        // Giving up at the second mark means that a comparison with one algorithm also proves that
        // no other item is marked.
        if (marked) return std::nullopt;
        marked = row.algorithm;
    }
    return marked;
}

// The settings as the application stores them, for writing before it starts.
QSettings Stored() {
    // The names are spelled out because a default-constructed QSettings takes them from
    // QCoreApplication, which need not have them before Start(). QSettings can be neither copied
    // nor moved, so the object is built directly in the caller; as a temporary it writes its
    // changes out when the statement ends.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                     QStringLiteral("Halvek"));
}

class AlgorithmMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure here keeps the test body from running, so the tests may use frame() and
        // document() without asking again.
        ASSERT_TRUE(Start());
    }

    QMenu* AlgorithmMenu() {
        // Found by position: the third menu of the bar, then its first item. A menu or item
        // inserted before these would make the tests look at the wrong one.
        QMenu* mazeMenu = frame().bars().menuBar()->actions().at(2)->menu();
        return mazeMenu->actions().at(0)->menu();
    }
};

TEST_F(AlgorithmMenuTest, ListsEveryAlgorithmInOrderAsRadioItemsWithTheirPrompts) {
    QMenu* mazeMenu = frame().bars().menuBar()->actions().at(2)->menu();
    EXPECT_EQ(mazeMenu->actions().at(0)->text(), QStringLiteral("算法(&A)"));
    QMenu* menu = AlgorithmMenu();
    ASSERT_NE(menu, nullptr);
    const QStringList texts{"递归回溯", "普里姆", "克鲁斯卡尔", "威尔逊", "奥尔德斯-布罗德", "猎杀",
                            "生长树", "二叉树", "侧绕", "埃勒", "递归分割"};
    // Emitted by hand so that the menu prepares its items as on opening, without popping up.
    emit menu->aboutToShow();
    QList<QAction*> items = menu->actions();
    // Only the copied list loses the expand item; the menu keeps it. Without this the count and
    // the indexes below would be off by one whenever that item is present.
    items.removeIf([](QAction* item) { return item->objectName() == QLatin1String("halvekExpandItem"); });
    ASSERT_EQ(items.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QAction* item = items.at(i);
        EXPECT_TRUE(item->isVisible()) << i;
        const platform::CommandId id = docview::AlgorithmCommand(kEveryAlgorithm[i].algorithm);
        EXPECT_EQ(item->text(), texts[i]);
        EXPECT_EQ(frame().bars().FindMenuAction(id), item) << i;
        // One table string carries both the status-bar prompt and the tooltip, and the tooltip
        // part has to equal the menu text.
        const auto prompt = platform::SplitPromptString(res::TableString(id));
        EXPECT_EQ(item->statusTip(), prompt.prompt);
        EXPECT_FALSE(prompt.prompt.isEmpty()) << i;
        EXPECT_EQ(prompt.tooltip, texts[i]);
        EXPECT_EQ(item->isEnabled(), docview::CanCarveWith(kEveryAlgorithm[i].algorithm)) << i;
        ASSERT_NE(item->actionGroup(), nullptr);
        EXPECT_TRUE(item->actionGroup()->isExclusive());
        EXPECT_EQ(item->isChecked(), i == 0) << "nothing stored: the backtracker";
    }
    // Both ends of the command range: the last number is still an algorithm, while one past it and
    // one before the first are none.
    EXPECT_EQ(docview::AlgorithmOfCommand(res::kIdMazeAlgorithmLast), Algorithm::Division);
    EXPECT_FALSE(docview::AlgorithmOfCommand(res::kIdMazeAlgorithmLast + 1));
    EXPECT_FALSE(docview::AlgorithmOfCommand(res::kIdMazeAlgorithmFirst - 1));
}

// Each algorithm the table holds can be chosen and is then the one marked and
// stored; one it does not hold yet is disabled and choosing it changes nothing.
TEST_F(AlgorithmMenuTest, ChoosingMovesTheMarkAndIsStoredButOnlyForAlgorithmsThatCarve) {
    QMenu* menu = AlgorithmMenu();
    // The expected choice, carried from row to row and moved only by a row that can carve. If row
    // 1 could not carve, chosen would stay the backtracker and item 0 would have to stay checked.
    Algorithm chosen = Algorithm::Backtracker;
    for (std::size_t i = 0; i < std::size(kEveryAlgorithm); ++i) {
        const Algorithm algorithm = kEveryAlgorithm[i].algorithm;
        const platform::CommandId id = docview::AlgorithmCommand(algorithm);
        const bool carves = docview::CanCarveWith(algorithm);
        // Taken before the command is routed, so that a refused choice can be shown to leave the
        // setting as it was, even if nothing is stored yet.
        const QVariant storedBefore = QSettings().value(QLatin1String(kKey));
        EXPECT_EQ(frame().QueryCommand(id).enabled, carves) << i;
        EXPECT_EQ(frame().RouteCommand(id), carves) << i;
        if (carves) chosen = algorithm;
        EXPECT_EQ(Marked(frame()), chosen) << i;
        EXPECT_EQ(document().ChosenAlgorithm(), chosen) << i;
        // The command-line name is what gets stored, neither the menu text nor a number.
        if (carves) EXPECT_EQ(QSettings().value(QLatin1String(kKey)).toString(), kEveryAlgorithm[i].name) << i;
        else EXPECT_EQ(QSettings().value(QLatin1String(kKey)), storedBefore) << i;
        emit menu->aboutToShow();
        EXPECT_TRUE(menu->actions().at(static_cast<int>(chosen))->isChecked()) << i;
    }
}

// The algorithms that carve row by row take the rectangle only: with
// another shape or an outline chosen their items are greyed and cannot be
// chosen, and they come back with the rectangle.
TEST_F(AlgorithmMenuTest, RowAlgorithmsAreGreyedWhileAnotherShapeIsChosen) {
    // Hex comes first, so the second pass also proves that the greyed items return. Under Rect
    // only CanCarveWith decides; under Hex CarvesGraphs must hold too.
    for (const shape::ShapeKind kind : {shape::ShapeKind::Hex, shape::ShapeKind::Rect}) {
        ASSERT_TRUE(frame().RouteCommand(docview::ShapeCommand(kind)));
        for (const Named& row : kEveryAlgorithm) {
            const bool carves = docview::CanCarveWith(row.algorithm) &&
                                (kind == shape::ShapeKind::Rect || shape::CarvesGraphs(row.algorithm));
            const platform::CommandId id = docview::AlgorithmCommand(row.algorithm);
            EXPECT_EQ(frame().QueryCommand(id).enabled, carves) << row.name;
            // Earlier rows that carve have already moved the choice, so the value to be kept on a
            // refusal is read afresh for each row.
            const Algorithm before = document().ChosenAlgorithm();
            frame().RouteCommand(id);
            EXPECT_EQ(document().ChosenAlgorithm(), carves ? row.algorithm : before) << row.name;
        }
    }
}

// The maze the view shows is the one the chosen algorithm carves from the
// clock's seed at the moment of generating: for the backtracker, the maze
// the window has always drawn.
TEST_F(AlgorithmMenuTest, TheNextGenerationCarvesWithTheChosenAlgorithm) {
    constexpr int kCols = 30, kRows = 20;
    // Loops over the build's own table instead of kEveryAlgorithm, so each choice here is expected
    // to succeed.
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        ASSERT_TRUE(frame().RouteCommand(docview::AlgorithmCommand(info.algorithm)));
        // The exact seed is not known to the test. The two values returned bound the seeds that
        // may have been used, and one of them must reproduce the maze shown.
        const auto [first, last] = docview_test::GenerateThroughTheDialog(frame(), kCols, kRows);
        const maze::CarvedMaze* shown = view().Maze();
        ASSERT_NE(shown, nullptr) << info.name;
        ASSERT_EQ(shown->cols(), kCols);
        bool found = false;
        // Comparing distances from first, not seed with last, also covers a range that wraps at 32
        // bits: from 4294967295 to 1 the distances 0, 1 and 2 are tried, although last is the
        // smaller number.
        for (std::uint32_t seed = first; !found && seed - first <= last - first; ++seed) {
            const maze::CarveOutcome expected = maze::CarveGrid(info.algorithm, kCols, kRows, seed);
            ASSERT_TRUE(expected.maze);
            found = std::equal(shown->codes(), shown->codes() + kCols * kRows, expected.maze->codes());
            if (found && info.algorithm != Algorithm::Backtracker) {
                const maze::CarveOutcome backtracker = maze::CarveGrid(Algorithm::Backtracker, kCols, kRows, seed);
                // A maze equal to the backtracker's for the same seed would mean that the choice
                // had no visible effect.
                EXPECT_FALSE(std::equal(shown->codes(), shown->codes() + kCols * kRows, backtracker.maze->codes()))
                    << info.name << " carved as the backtracker";
            }
        }
        EXPECT_TRUE(found) << info.name;
    }
}

// Does not start the application in SetUp, so a test can write the setting before Start() reads
// it.
class AlgorithmSettingTest : public AppTest {};

TEST_F(AlgorithmSettingTest, TheChoiceComesBackAtTheNextStart) {
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(frame().RouteCommand(docview::AlgorithmCommand(info.algorithm)));
        // Nothing is chosen between this stop and the next start, so the mark can only come from
        // the stored setting.
        Stop();
        ASSERT_TRUE(Start());
        EXPECT_TRUE(frame().QueryCommand(docview::AlgorithmCommand(info.algorithm)).checked.value_or(false))
            << info.name;
        EXPECT_EQ(document().ChosenAlgorithm(), info.algorithm);
        Stop();
    }
}

// A stored name this build has no algorithm for (from a later version, or
// garbled) gives the backtracker and stays stored until the user chooses.
TEST_F(AlgorithmSettingTest, AStoredNameWithoutAnAlgorithmGivesTheBacktrackerAndIsKept) {
    // The capital letter, the leading space and the menu's own text show that a name has to match
    // exactly, without trimming or folding of case.
    QStringList unknown{QString(), QStringLiteral("no-such"), QStringLiteral("Backtracker"), QStringLiteral(" backtracker"),
                        QStringLiteral("递归回溯")};
    // Names from the full table that this build cannot carve with are unknown as well; if it can
    // carve with all of them, nothing is added.
    for (const Named& row : kEveryAlgorithm) {
        if (!docview::CanCarveWith(row.algorithm)) unknown.append(QString::fromLatin1(row.name));
    }
    for (const QString& name : unknown) {
        Stored().setValue(QLatin1String(kKey), name);
        ASSERT_TRUE(Start());
        EXPECT_EQ(document().ChosenAlgorithm(), Algorithm::Backtracker) << name.toStdString();
        EXPECT_EQ(Marked(frame()), Algorithm::Backtracker);
        Stop();
        // Read after Stop(), so a name overwritten at shutdown would be noticed as well as one
        // overwritten at start.
        EXPECT_EQ(Stored().value(QLatin1String(kKey)).toString(), name);
    }
}

} // namespace
