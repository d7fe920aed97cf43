#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "docview/shown_maze.h"
#include "maze/maze_parameters.h"
#include "platform/raster/raster.h"
#include "tests/docview/docview_fixture.h"
#include "tests/support/painted_picture.h"

namespace {

using docview::ShapeOptions;
using docview::ShownMaze;
using shape::ShapeKind;

constexpr platform::Pixel kRed = 0xFF0000;

struct KindRow {
    std::string name;
    ShapeOptions shape;
};

// Every kind of maze the window makes, each through the same interface.
const std::vector<KindRow>& Kinds() {
    static const std::vector<KindRow> rows = {
        {"square grid", {}},
        {"thick walls", {ShapeKind::Rect, std::nullopt, 3}},
        {"hexagons", {ShapeKind::Hex, std::nullopt, 1}},
        {"triangles", {ShapeKind::Triangle, std::nullopt, 1}},
        {"circle", {ShapeKind::Circle, std::nullopt, 1}},
        {"outline of a text", {ShapeKind::Rect, shape::MaskSource{shape::MaskSource::Kind::Text, "H"}, 1}},
    };
    return rows;
}

bool HasRed(const std::vector<platform::Pixel>& pixels) {
    return std::find(pixels.begin(), pixels.end(), kRed) != pixels.end();
}

// A picture made before other marks, as the view's tiles are on their
// worker, stays whole and as it was once the view has let its maze go for
// the marked one; the marked one shows its solution over the same maze.
TEST(ShownMaze, EveryKindKeepsAnEarlierPictureWholeWhenMarkedAgain) {
    for (const KindRow& row : Kinds()) {
        SCOPED_TRACE(row.name);
        ShownMaze::Request request;
        request.setting = {{160, 120, 16, 12}, {maze::Algorithm::Backtracker, 7, 0}, platform::kWhite, 32};
        request.shape = row.shape;
        ShownMaze::Made made = ShownMaze::Make(request, {});
        ASSERT_EQ(made.outcome, ShownMaze::Outcome::Made);
        const std::shared_ptr<const platform::BandSource> before = made.maze->Bands(false);
        const std::vector<platform::Pixel> plain = testing_support::PaintedPixels(before.get());
        ASSERT_FALSE(plain.empty());
        EXPECT_FALSE(HasRed(plain));

        const ShownMaze::Marked marked = made.maze->WithMarks(made.maze->WithDoors({}), true);
        ASSERT_EQ(marked.result, ShownMaze::MarkResult::Done);
        made.maze.reset();
        EXPECT_EQ(testing_support::PaintedPixels(before.get()), plain) << "the earlier picture keeps its maze";
        EXPECT_TRUE(HasRed(testing_support::PaintedPixels(marked.maze->Bands(true).get())));
        EXPECT_FALSE(HasRed(testing_support::PaintedPixels(marked.maze->Bands(false).get())));
    }
}

// What the overview draws over a maze too fine to see: an outline round
// the maze, inside the picture and spanning most of it, the doors shown,
// and the solution from cell to cell when it shows.
TEST(ShownMazeLandmarks, OutlineTheMazeAndMarkItsDoorsAndSolution) {
    for (const KindRow& row : Kinds()) {
        SCOPED_TRACE(row.name);
        ShownMaze::Request request;
        request.setting = {{160, 120, 16, 12}, {maze::Algorithm::Backtracker, 7, 0}, platform::kWhite, 32};
        request.shape = row.shape;
        const ShownMaze::Made made = ShownMaze::Make(request, {});
        ASSERT_EQ(made.outcome, ShownMaze::Outcome::Made);
        const ShownMaze::Marked marked = made.maze->WithMarks(made.maze->WithDoorsToWalk({}), true);
        ASSERT_EQ(marked.result, ShownMaze::MarkResult::Done);
        const docview::Landmarks marks = marked.maze->LandmarksOf(true);
        ASSERT_FALSE(marks.outline.empty());
        QRectF around;
        for (const QLineF& line : marks.outline) around |= QRectF(line.p1(), line.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
        const QRectF picture(0, 0, 160 + maze::kPictureExtra, 120 + maze::kPictureExtra);
        EXPECT_TRUE(picture.contains(around));
        EXPECT_GT(std::max(around.width() / 160, around.height() / 120), 0.5) << "spans the maze";
        EXPECT_EQ(marks.doors.size(), 2u);
        EXPECT_GE(marks.solution.size(), 2u);
        EXPECT_TRUE(marked.maze->LandmarksOf(false).solution.empty());
        EXPECT_GT(marked.maze->CellPixels(), 3);
    }
}

class ShownMazeViewTest : public docview_test::DocViewTest {};

// The square grid's doors and those of other shapes are chosen apart and
// each kind of maze takes its own, however many mazes of the other kind
// came between.
TEST_F(ShownMazeViewTest, EachKindOfMazeKeepsItsOwnDoorsAcrossMazesOfTheOther) {
    const maze::Doors square{maze::Door{maze::Side::Left, 2}, maze::Door{maze::Side::Right, 5}};
    const docview::ShapeDoors shaped{shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 1},
                                     shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 4}};
    const ShapeOptions hex{ShapeKind::Hex, std::nullopt, 1};
    view_->GenerateMaze(100, 80, 10, 8);
    view_->SetMarks(square, false);
    view_->GenerateMaze(100, 80, 10, 8, maze::Algorithm::Backtracker, 0, hex);
    ASSERT_NE(view_->Shaped(), nullptr);
    EXPECT_TRUE(view_->Shaped()->marks().doors.empty()) << "no square grid's door on hexagons";
    ASSERT_TRUE(view_->SetShapeMarks(shaped, false));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view_->GenerateMaze(100, 80, 10, 8);
        ASSERT_NE(view_->Maze(), nullptr);
        EXPECT_EQ(view_->Doors().entrance, square.entrance);
        EXPECT_EQ(view_->Doors().exit, square.exit);
        EXPECT_EQ(view_->ChosenShapeDoors(), shaped);
        view_->GenerateMaze(100, 80, 10, 8, maze::Algorithm::Backtracker, 0, hex);
        ASSERT_NE(view_->Shaped(), nullptr);
        EXPECT_EQ(view_->Shaped()->marks().chosen, shaped);
        EXPECT_EQ(view_->Shaped()->marks().doors.size(), 2u);
        EXPECT_EQ(view_->Doors().entrance, square.entrance);
    }
}

} // namespace
