/*
 * Drives the loops, statistics and doors commands through a running frame and compares what the
 * dialogs, the view and the settings hold with results computed directly from the maze functions.
 * Each test starts the application first, then queues an answer for the next modal dialog before
 * routing the command that opens it. The settings carry the loops percentage from one start to the
 * next, while the view carries the maze, its doors and its origin from one command to the next.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <cstdint>

#include "docview/algorithm_choice.h"
#include "docview/braid_choice.h"
#include "docview/doors_dialog.h"
#include "docview/loops_dialog.h"
#include "docview/statistics_dialog.h"
#include "maze/braid.h"
#include "maze/carve/algorithm.h"
#include "maze/clock_seed.h"
#include "maze/longest_doors.h"
#include "maze/maze_stats.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "tests/app/app_fixture.h"
#include "tests/docview/docview_fixture.h"

namespace {

using app_test::AppTest;

constexpr const char* kBraidKey = "Maze/Braid";

class MazeFiguresMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Sets the loops dialog to `percent` and answers it with OK or Cancel.
    void AnswerLoops(int percent, bool ok) {
        // The answer is queued before the command is routed, since the dialog opens during that
        // call. A failed ASSERT in here leaves only the lambda, not the test that called it.
        gui_test::OnNextModal([percent, ok](QWidget* dialog) {
            auto* loops = dynamic_cast<CLoopsDlg*>(dialog);
            ASSERT_NE(loops, nullptr);
            loops->percentBox()->setValue(percent);
            ok ? loops->accept() : loops->reject();
        });
        EXPECT_TRUE(frame().RouteCommand(res::kIdMazeLoops));
    }
};

TEST_F(MazeFiguresMenuTest, LoopsAreAskedForStoredAndKeptOnCancel) {
    EXPECT_EQ(document().BraidPercent(), 0) << "nothing stored: a perfect maze";
    EXPECT_TRUE(frame().QueryCommand(res::kIdMazeLoops).enabled);
    AnswerLoops(35, true);
    EXPECT_EQ(document().BraidPercent(), 35);
    EXPECT_EQ(QSettings().value(QLatin1String(kBraidKey)).toInt(), 35);
    // 80 differs from the stored 35, so a cancelled dialog that still wrote its value would show
    // up in both checks below.
    AnswerLoops(80, false);
    EXPECT_EQ(document().BraidPercent(), 35);
    EXPECT_EQ(QSettings().value(QLatin1String(kBraidKey)).toInt(), 35);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(document().BraidPercent(), 35) << "remembered across starts";
}

TEST_F(MazeFiguresMenuTest, StoredSharesOutsideTheRangeReadAsNone) {
    // Bad values read as 0 and are not clamped to the nearest end: "101" gives 0, not 100. A
    // fraction such as "50.5" is refused whole, not cut to 50.
    for (const char* stored : {"-1", "101", "abc", "50.5", ""}) {
        QSettings().setValue(QLatin1String(kBraidKey), QString::fromLatin1(stored));
        EXPECT_EQ(docview::ReadBraidPercent(), 0) << stored;
    }
    // The upper end itself belongs to the range.
    QSettings().setValue(QLatin1String(kBraidKey), 100);
    EXPECT_EQ(docview::ReadBraidPercent(), 100);
}

// The next maze is the chosen algorithm's, braided with the clock's seed as
// halvek-cli --braid braids it, and the statistics say how it was made.
TEST_F(MazeFiguresMenuTest, TheNextMazeOpensTheShareOfItsDeadEndsAndItsFiguresAreShown) {
    constexpr int kCols = 24, kRows = 16;
    const maze::Algorithm algorithm = maze::Algorithms().back().algorithm;
    ASSERT_TRUE(frame().RouteCommand(docview::AlgorithmCommand(algorithm)));
    AnswerLoops(50, true);
    EXPECT_FALSE(frame().QueryCommand(res::kIdMazeStatistics).enabled) << "no maze yet";
    // The seed comes from the clock, so only the range it must lie in is known, and the loop below
    // searches it.
    const auto [first, last] = docview_test::GenerateThroughTheDialog(frame(), kCols, kRows);
    const maze::CarvedMaze* shown = view().Maze();
    ASSERT_NE(shown, nullptr);
    std::optional<std::uint32_t> carvedWith;
    // Comparing distances from first keeps the search right when the unsigned seed wraps: with
    // first 4294967294 and last 1 the distance is 3, and four seeds are tried.
    for (std::uint32_t seed = first; !carvedWith && seed - first <= last - first; ++seed) {
        maze::CarveOutcome expected = maze::CarveGrid(algorithm, kCols, kRows, seed);
        ASSERT_TRUE(expected.maze);
        // Braiding changes the carved maze in place, with the same seed that carved it; 0.5 is the
        // dialog's 50 percent as a fraction.
        ASSERT_EQ(maze::Braid(*expected.maze, 0.5, seed).status, maze::BraidStatus::Done);
        if (std::equal(shown->codes(), shown->codes() + kCols * kRows, expected.maze->codes())) carvedWith = seed;
    }
    ASSERT_TRUE(carvedWith) << "not the braided maze of any seed of that time";
    EXPECT_EQ(view().Origin().seed, *carvedWith);
    EXPECT_EQ(view().Origin().braidPercent, 50);
    EXPECT_EQ(view().Origin().algorithm, algorithm);

    EXPECT_TRUE(frame().QueryCommand(res::kIdMazeStatistics).enabled);
    const maze::MazeStats expected = maze::ComputeStats(*shown, view().Doors());
    ASSERT_EQ(expected.result, maze::SolveResult::Found);
    const auto rows = docview::StatisticsRows(expected, view().Origin());
    QStringList shownTexts;
    gui_test::OnNextModal([&shownTexts](QWidget* dialog) {
        EXPECT_NE(dynamic_cast<CStatisticsDlg*>(dialog), nullptr);
        // The texts are copied while the dialog is open, because they are compared only after it
        // has closed.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shownTexts.append(label->text());
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_TRUE(frame().RouteCommand(res::kIdMazeStatistics));
    for (const auto& [label, value] : rows) {
        EXPECT_TRUE(shownTexts.contains(label)) << label.toStdString();
        EXPECT_TRUE(shownTexts.contains(value)) << value.toStdString();
    }
    // The figures that tell a braided maze from a perfect one.
    const auto valueOf = [&rows](const char* label) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [label](const auto& r) { return r.first == QString::fromUtf8(label); });
        // An unknown label yields an empty string, so the comparison fails instead of reading past
        // the end.
        return row != rows.end() ? row->second : QString();
    };
    EXPECT_EQ(valueOf(res::texts::kStatisticsSeed), QString::number(*carvedWith));
    EXPECT_EQ(valueOf(res::texts::kStatisticsLoops), QStringLiteral("50%"));
    // A perfect maze joins its 384 cells with exactly 383 openings, so one more already means a
    // loop.
    EXPECT_GT(expected.openings, kCols * kRows - 1) << "loops were opened";
    // The bracket belongs to the prefix so that a count of 12 can't match a text starting with
    // 120.
    EXPECT_TRUE(valueOf(res::texts::kStatisticsDeadEnds).startsWith(QString::number(expected.deadEnds) + "（"));
    EXPECT_EQ(valueOf(res::texts::kStatisticsSolutionLength), QString::number(expected.solutionLength));
    EXPECT_EQ(valueOf(res::texts::kStatisticsFalseBranch), QString::number(expected.longestFalseBranch));
}

// 最难（最长路径） fills both rows with the doors halvek-cli --doors longest
// chooses; OK puts them on the maze.
TEST_F(MazeFiguresMenuTest, HardestDoorsAreShownInTheDialogAndPlacedOnOk) {
    docview_test::GenerateThroughTheDialog(frame(), 18, 12);
    ASSERT_NE(view().Maze(), nullptr);
    const std::optional<maze::Doors> longest = maze::LongestDoors(*view().Maze());
    ASSERT_TRUE(longest);
    gui_test::OnNextModal([&longest](QWidget* dialog) {
        auto* doors = dynamic_cast<CDoorsDlg*>(dialog);
        ASSERT_NE(doors, nullptr);
        ASSERT_TRUE(doors->hardestButton()->isVisibleTo(doors));
        // The click runs its handler before returning, so the dialog's doors can be read at once.
        doors->hardestButton()->click();
        EXPECT_EQ(doors->doors().entrance, longest->entrance);
        EXPECT_EQ(doors->doors().exit, longest->exit);
        doors->accept();
    });
    EXPECT_TRUE(frame().RouteCommand(res::kIdMazeDoors));
    EXPECT_EQ(view().Doors().entrance, longest->entrance);
    EXPECT_EQ(view().Doors().exit, longest->exit);
}

} // namespace
