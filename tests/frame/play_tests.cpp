#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

#include "docview/maze_play.h"
#include "docview/shape_choice.h"
#include "maze/solution_path.h"
#include "platform/framework/command_catalog.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"
#include "shape/graph_solution.h"
#include "tests/app/app_fixture.h"
#include "tests/support/painted_picture.h"

namespace {

using app_test::AppTest;

constexpr int kCols = 12, kRows = 9;  // cells of ten pixels

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arrow key from one cell of the square grid to the next.
Qt::Key ArrowBetween(std::int32_t from, std::int32_t to) {
    if (to == from - kCols) return Qt::Key_Up;
    if (to == from + kCols) return Qt::Key_Down;
    return to == from - 1 ? Qt::Key_Left : Qt::Key_Right;
}

class PlayTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        Activate();
    }

    void GenerateSquare(int braidPercent = 0) {
        view().GenerateMaze(kCols * 10, kRows * 10, kCols, kRows, maze::Algorithm::Backtracker, braidPercent);
        ASSERT_NE(view().Maze(), nullptr);
    }

    const docview::MazePlay* Play() { return view().Play(); }
    std::vector<std::int32_t> Trail() {
        const auto trail = Play()->walker().Trail();
        return {trail.begin(), trail.end()};
    }

    // The path from the entrance to the exit shown, as the solution finds it.
    std::vector<std::int32_t> SquareSolution() {
        const maze::Solution solution = maze::Solve(*view().Maze(), view().Doors());
        EXPECT_EQ(solution.result, maze::SolveResult::Found);
        return solution.cells;
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view(), key, modifiers);
    }

    QString StatusText() {
        QStatusBar* status = frame().findChild<QStatusBar*>();
        for (QLabel* label : status->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("走迷宫"))) return label->text();
        return {};
    }
};

// F5 and the menu's command start and end a game; a maze without doors gets
// the doors a solution without doors runs between for the game only.
TEST_F(PlayTest, F5StartsAtTheEntranceAndPlacesTheDefaultDoors) {
    EXPECT_FALSE(frame().QueryCommand(res::kIdMazePlay).enabled) << "no maze yet";
    GenerateSquare();
    EXPECT_FALSE(view().Doors().any());
    EXPECT_TRUE(frame().QueryCommand(res::kIdMazePlay).enabled);
    EXPECT_EQ(frame().QueryCommand(res::kIdMazePlay).checked, std::optional<bool>(false));

    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(frame().QueryCommand(res::kIdMazePlay).checked, std::optional<bool>(true));
    ASSERT_TRUE(view().Doors().entrance && view().Doors().exit);
    EXPECT_EQ(*view().Doors().entrance, (maze::Door{maze::Side::Top, 0}));
    EXPECT_EQ(*view().Doors().exit, (maze::Door{maze::Side::Bottom, kCols - 1}));
    EXPECT_EQ(Trail(), std::vector<std::int32_t>{0});
    EXPECT_EQ(StatusText(), res::texts::Text(res::texts::kPlayStatus).arg(0).arg(QStringLiteral("0:00")));

    QTest::keyClick(&frame(), Qt::Key_F5);
    EXPECT_EQ(Play(), nullptr);
    EXPECT_TRUE(StatusText().isEmpty()) << "the game's status is gone";
    EXPECT_FALSE(view().Doors().any()) << "the game's doors go with it";

    EXPECT_TRUE(frame().RouteCommand(res::kIdMazePlay));
    ASSERT_NE(Play(), nullptr);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Play(), nullptr);

    // Doors the user chose are where the game goes.
    view().SetMarks({maze::Door{maze::Side::Left, 3}, maze::Door{maze::Side::Right, 5}}, false);
    EXPECT_TRUE(frame().RouteCommand(res::kIdMazePlay));
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Trail(), std::vector<std::int32_t>{3 * kCols});
}

// Doors the game placed are not chosen: they leave the picture when the game
// ends, and the next maze, of this shape or another, has none; a new maze
// mid-game has none either. Doors the user chose mid-game stay.
TEST_F(PlayTest, TheGamesDoorsDoNotOutliveIt) {
    GenerateSquare();
    const std::vector<platform::Pixel> doorless = testing_support::PaintedPixels(view().PictureBands());
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_TRUE(view().Doors().any());
    EXPECT_NE(testing_support::PaintedPixels(view().PictureBands()), doorless) << "the walk's doors are shown";
    Key(Qt::Key_Escape);
    EXPECT_EQ(testing_support::PaintedPixels(view().PictureBands()), doorless);

    QTest::keyClick(&frame(), Qt::Key_F5);
    GenerateSquare();
    EXPECT_EQ(Play(), nullptr);
    EXPECT_FALSE(view().Doors().any()) << "a new maze mid-game";

    const docview::ShapeOptions hex{shape::ShapeKind::Hex, std::nullopt, 1};
    view().GenerateMaze(150, 120, 10, 8, maze::Algorithm::Backtracker, 0, hex);
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_NE(Play(), nullptr);
    EXPECT_TRUE(view().ChosenShapeDoors()[0]) << "the walk's doors";
    QTest::keyClick(&frame(), Qt::Key_F5);
    EXPECT_FALSE(view().ChosenShapeDoors()[0]);
    view().GenerateMaze(150, 120, 10, 8, maze::Algorithm::Backtracker, 0, hex);
    EXPECT_FALSE(view().ChosenShapeDoors()[0]) << "the next maze";

    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    view().SetMarks({maze::Door{maze::Side::Left, 0}, maze::Door{maze::Side::Right, 1}}, false);
    EXPECT_EQ(Play(), nullptr);
    GenerateSquare();
    EXPECT_TRUE(view().Doors().entrance) << "chosen by the user mid-game";
}

// Arrow keys along the solution reach the exit; into a wall they do not
// move; the message at the exit tells the steps and the shortest length.
TEST_F(PlayTest, ArrowKeysWalkThroughOpeningsOnlyAndTheExitIsAnnounced) {
    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_NE(Play(), nullptr);
    const std::vector<std::int32_t> solution = SquareSolution();
    const maze::CarvedMaze& carved = *view().Maze();

    // Every closed side of the entrance's cell (the entrance's door too).
    const struct {
        Qt::Key key;
        maze::Direction side;
    } sides[] = {{Qt::Key_Up, maze::Direction::Up},
                 {Qt::Key_Down, maze::Direction::Down},
                 {Qt::Key_Left, maze::Direction::Left},
                 {Qt::Key_Right, maze::Direction::Right}};
    for (const auto& side : sides) {
        if (carved.IsOpen(0, side.side)) continue;
        Key(side.key);
        EXPECT_EQ(Trail(), std::vector<std::int32_t>{0}) << maze::NameOf(side.side);
        EXPECT_EQ(Play()->walker().Steps(), 0);
    }

    // One step along the solution and back shortens the trail again.
    Key(ArrowBetween(solution[0], solution[1]));
    EXPECT_EQ(Trail(), (std::vector<std::int32_t>{solution[0], solution[1]}));
    Key(ArrowBetween(solution[1], solution[0]));
    EXPECT_EQ(Trail(), std::vector<std::int32_t>{solution[0]});
    EXPECT_EQ(Play()->walker().Steps(), 2);
    EXPECT_EQ(StatusText(), res::texts::Text(res::texts::kPlayStatus).arg(2).arg(QStringLiteral("0:00")));

    for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
        EXPECT_TRUE(prompts_.messages.empty()) << "before the exit, at step " << i;
        Key(ArrowBetween(solution[i], solution[i + 1]));
    }
    ASSERT_EQ(prompts_.messages.size(), 1u);
    const QString text = prompts_.messages[0].text;
    const qint64 steps = static_cast<qint64>(solution.size()) + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("走了 %1 步").arg(steps))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("最短的路是 %1 步，经过 %2 个单元格").arg(solution.size() - 1).arg(solution.size())))
        << text.toStdString();
    EXPECT_TRUE(Play()->Finished());
    EXPECT_EQ(Trail(), solution);

    // After the exit the walker stays put.
    Key(ArrowBetween(solution[solution.size() - 1], solution[solution.size() - 2]));
    EXPECT_EQ(Trail(), solution);
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

// Shift with an arrow runs to the next junction, dead end or door.
TEST_F(PlayTest, ShiftArrowRunsAlongTheCorridor) {
    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    const std::vector<std::int32_t> solution = SquareSolution();
    const maze::CarvedMaze& carved = *view().Maze();
    const auto ways = [&carved](std::int32_t cell) {
        int open = 0;
        for (const maze::Direction d : {maze::Direction::Up, maze::Direction::Down, maze::Direction::Left,
                                        maze::Direction::Right})
            open += carved.IsOpen(cell, d) ? 1 : 0;
        return open;
    };
    // Where running along the solution from the entrance stops: the first
    // solution cell that is a junction, a dead end or the exit.
    std::size_t stop = 1;
    while (stop + 1 < solution.size() && ways(solution[stop]) == 2) ++stop;
    Key(ArrowBetween(solution[0], solution[1]), Qt::ShiftModifier);
    EXPECT_EQ(Trail(), std::vector<std::int32_t>(solution.begin(), solution.begin() + static_cast<long>(stop) + 1));
    EXPECT_EQ(Play()->walker().Steps(), static_cast<std::int64_t>(stop));
}

// The message at the exit of a maze with loops names the shortest path,
// which the walker's trail need not be.
TEST_F(PlayTest, WithLoopsTheShortestPathIsFoundForTheMessage) {
    GenerateSquare(100);
    QTest::keyClick(&frame(), Qt::Key_F5);
    const std::vector<std::int32_t> solution = SquareSolution();
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) Key(ArrowBetween(solution[i], solution[i + 1]));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(prompts_.messages[0].text.contains(QStringLiteral("最短的路是 %1 步").arg(solution.size() - 1)));
}

// What is saved, printed or exported never shows the game.
TEST_F(PlayTest, TheTrailIsNeverSaved) {
    GenerateSquare();
    // Doors of the user's, so that the game places none of its own.
    view().SetMarks({maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, kCols - 1}}, false);
    const QString without = TempPath(QStringLiteral("without.bmp")), with = TempPath(QStringLiteral("with.bmp"));
    ASSERT_EQ(view().SavePicture(platform::DisplayDepth(), without.toStdString()).status,
              bmp::WriteResult::Status::Written);
    QTest::keyClick(&frame(), Qt::Key_F5);
    const std::vector<std::int32_t> solution = SquareSolution();
    for (std::size_t i = 0; i + 2 < solution.size(); ++i) Key(ArrowBetween(solution[i], solution[i + 1]));
    ASSERT_GT(Trail().size(), 2u);
    ASSERT_EQ(view().SavePicture(platform::DisplayDepth(), with.toStdString()).status,
              bmp::WriteResult::Status::Written);
    EXPECT_EQ(ReadAll(with), ReadAll(without));
    EXPECT_FALSE(ReadAll(with).isEmpty());
    EXPECT_NE(Play(), nullptr) << "saving does not end the game";
}

// The trail shows on screen in its own colour, the walker's cell too.
TEST_F(PlayTest, TheTrailIsDrawnOverThePicture) {
    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    const std::vector<std::int32_t> solution = SquareSolution();
    for (std::size_t i = 0; i + 1 < 4 && i + 1 < solution.size(); ++i) Key(ArrowBetween(solution[i], solution[i + 1]));
    const QColor trail = docview::MazePlay::TrailColor(platform::SystemWindowColor());
    const QImage shown = view().viewport()->grab().toImage();
    const QPoint scroll = view().GetDeviceScrollPosition();
    // The middle of each cell walked, 15 pixels in plus five into the cell.
    for (std::size_t i = 0; i < 4 && i < solution.size(); ++i) {
        const QPoint centre(15 + 10 * (solution[i] % kCols) + 5, 15 + 10 * (solution[i] / kCols) + 5);
        EXPECT_EQ(shown.pixelColor(centre - scroll).rgb(), trail.rgb()) << "cell " << solution[i];
    }
    QTest::keyClick(&frame(), Qt::Key_F5);
    const QImage after = view().viewport()->grab().toImage();
    const QPoint centre(15 + 10 * (solution[1] % kCols) + 5, 15 + 10 * (solution[1] / kCols) + 5);
    EXPECT_NE(after.pixelColor(centre - scroll).rgb(), trail.rgb()) << "gone with the game";
}

TEST(TrailColor, IsReadableOnLightAndDarkBackgroundsAndNeverTheSolutionsRed) {
    const struct {
        platform::ColorRef background;
        bool dark;  // the trail dark
    } rows[] = {{platform::Rgb(255, 255, 255), true}, {platform::Rgb(240, 240, 200), true},
                {platform::Rgb(0, 0, 0), false},      {platform::Rgb(30, 30, 60), false},
                {platform::Rgb(255, 0, 0), false},    {platform::Rgb(0, 200, 0), true}};
    for (const auto& row : rows) {
        const QColor color = docview::MazePlay::TrailColor(row.background);
        const double lightness = 0.2126 * platform::RedOf(row.background) + 0.7152 * platform::GreenOf(row.background) +
                                 0.0722 * platform::BlueOf(row.background);
        const double trailLightness = 0.2126 * color.red() + 0.7152 * color.green() + 0.0722 * color.blue();
        EXPECT_EQ(trailLightness < 128, row.dark) << row.background;
        EXPECT_GT(std::abs(trailLightness - lightness), 60) << row.background;
        EXPECT_NE(color, QColor(255, 0, 0));
    }
}

// The solution can be shown and hidden mid-game; the doors dialog's new
// doors and a new maze end it.
TEST_F(PlayTest, SolutionShowsWhilePlayingAndNewDoorsOrANewMazeEndTheGame) {
    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    EXPECT_TRUE(frame().RouteCommand(res::kIdMazeSolution));
    EXPECT_TRUE(view().SolutionShown());
    ASSERT_NE(Play(), nullptr);
    view().SetMarks({maze::Door{maze::Side::Left, 0}, maze::Door{maze::Side::Right, 1}}, true);
    EXPECT_EQ(Play(), nullptr);
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_NE(Play(), nullptr);
    GenerateSquare();
    EXPECT_EQ(Play(), nullptr);
}

// Closing the window mid-game, the status bar going before the view.
TEST_F(PlayTest, ClosingTheWindowWhilePlayingEndsTheGameCleanly) {
    GenerateSquare();
    QTest::keyClick(&frame(), Qt::Key_F5);
    Key(Qt::Key_Right);
    ASSERT_NE(Play(), nullptr);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(view().Play(), nullptr);
}

// On hexagons the arrows take the open side nearest their direction, and
// a drag along the solution's centres walks to the exit.
TEST_F(PlayTest, OnAHexMazeTheMouseDragsTheWalkerToTheExit) {
    view().GenerateMaze(150, 120, 10, 8, maze::Algorithm::Backtracker, 0, {shape::ShapeKind::Hex, std::nullopt, 1});
    ASSERT_NE(view().Shaped(), nullptr);
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_NE(Play(), nullptr);
    const docview::ShapedPicture& shaped = *view().Shaped();
    const auto ends = shaped.Ends();
    EXPECT_NE(ends[0].side, shape::PlacedDoor::kInside) << "the default entrance is a door in the outline";
    EXPECT_TRUE(shaped.marks().chosen[0] && shaped.marks().chosen[1]) << "placed and shown";
    const maze::Solution solution = shape::SolveGraph(shaped.graph(), shaped.maze(), ends[0], ends[1]);
    ASSERT_EQ(solution.result, maze::SolveResult::Found);
    EXPECT_EQ(Trail(), std::vector<std::int32_t>{solution.cells.front()});

    // Each arrow goes through the open side nearest its direction, or stays.
    const struct {
        Qt::Key key;
        double dx, dy;
    } arrows[] = {{Qt::Key_Up, 0, -1}, {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0}};
    std::int64_t steps = 0;
    for (const auto& arrow : arrows) {
        const std::int32_t here = Play()->walker().Position();
        const int side = shape::SideToward(Play()->walker(), Play()->passages(), arrow.dx, arrow.dy);
        Key(arrow.key);
        steps += side >= 0 ? 1 : 0;
        EXPECT_EQ(Play()->walker().Position(), side >= 0 ? Play()->passages().Through(here, side) : here);
    }
    EXPECT_EQ(Play()->walker().Steps(), steps);
    QTest::keyClick(&frame(), Qt::Key_F5);
    QTest::keyClick(&frame(), Qt::Key_F5);

    const QPoint scroll = view().GetDeviceScrollPosition();
    const auto at = [&](std::int32_t cell) {
        const shape::Point centre = shaped.graph().Centre(cell);
        return QPoint(static_cast<int>(std::lround(centre.x + 0.5)), static_cast<int>(std::lround(centre.y + 0.5))) -
               scroll;
    };
    QWidget* viewport = view().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at(solution.cells[0]));
    for (std::size_t i = 1; i < solution.cells.size(); ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at(solution.cells[i])), viewport->mapToGlobal(QPointF(at(solution.cells[i]))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at(solution.cells.back()));
    EXPECT_TRUE(Play()->Finished());
    EXPECT_EQ(Trail(), solution.cells);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(prompts_.messages[0].text.contains(QStringLiteral("最短的路是 %1 步").arg(solution.cells.size() - 1)));
}

// The command is in the catalog the customize dialog offers for tool bars.
TEST(PlayCommand, IsOfferedForToolBarsAndKeys) {
    platform::CommandCatalog catalog(res::TableString);
    catalog.AddMenu(res::MainMenu());
    EXPECT_TRUE(catalog.Contains(res::kIdMazePlay));
    EXPECT_EQ(catalog.Name(res::kIdMazePlay), QStringLiteral("走迷宫"));
    EXPECT_EQ(catalog.ToolTip(res::kIdMazePlay), QStringLiteral("走迷宫"));
}

} // namespace
