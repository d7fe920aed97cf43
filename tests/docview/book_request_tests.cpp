/*
 * Checks how docview::BookRecipeOf joins a book choice with the recipe of the window's next maze.
 * Each row sends the same choice through with another recipe. The test then expects the book's
 * values from the choice, the maze's values from the recipe, and a command-line text built from
 * that recipe. The book's labels are compared with the window's texts at the end.
 */
#include <gtest/gtest.h>

#include "docview/book_request.h"
#include "res/window_texts.h"
#include "tests/framework/gui_test_environment.h"

namespace {

struct RecipeCase {
    // Printed when a check of the options or the doors fails; nothing is decided by it.
    const char* name;
    docview::NextMaze recipe;
    std::string remake;  // the footer's options
    // The doors in command-line form, such as left:3 for Door{Side::Left, 3}; nullopt where the
    // recipe chooses none.
    std::optional<std::string> entrance, exit;
};

// The braid is a whole percentage here, while the book's recipe holds a fraction.
docview::NextMaze Recipe(maze::Algorithm algorithm, int braid, docview::ShapeOptions shape, maze::Doors doors,
                           docview::ShapeDoors shapeDoors = {}) {
    // The size is the same in every row, which is why each expected text begins with the same four
    // options.
    return {maze::MazeParameters{200, 100, 20, 10}, algorithm, braid, std::move(shape), doors, shapeDoors, 77};
}

class BookRequestTest : public gui_test::GuiTest, public testing::WithParamInterface<RecipeCase> {};

// Every maze of the book is made as the window's next maze would be, and
// the footer names the options that make it again on the command line,
// the doors chosen in the window among them.
TEST_P(BookRequestTest, TheBookMakesTheWindowsNextMaze) {
    const RecipeCase& c = GetParam();
    // Its maze member is left at the defaults, so the maze values checked below have to come from
    // the row's recipe.
    book::BookRecipe choice;
    choice.count = 12;
    choice.perPage = 4;
    choice.title = "T";
    choice.answers = true;
    choice.paper = book::Paper::Book;
    const book::BookRecipe options = docview::BookRecipeOf(choice, c.recipe);
    EXPECT_EQ(options.count, 12);
    EXPECT_EQ(options.perPage, 4);
    EXPECT_EQ(options.paper, book::Paper::Book);
    EXPECT_EQ(options.title, "T");
    EXPECT_TRUE(options.answers);
    // The seed travels in this member only; the expected option texts do not name it.
    EXPECT_EQ(options.maze.seed, 77u);
    EXPECT_EQ(options.maze.algorithm, c.recipe.algorithm);
    EXPECT_EQ(options.maze.kind, c.recipe.shape.kind);
    // A percentage of 25 becomes 0.25 here and --braid 0.25 in the options.
    EXPECT_DOUBLE_EQ(options.maze.braid, c.recipe.braidPercent / 100.0);
    EXPECT_EQ(options.maze.parameters.m_nCols, 20);
    EXPECT_EQ(options.wallWidth, c.recipe.shape.wallWidth);
    // The whole string is compared, so the order of the options counts, and so does leaving out
    // those not needed: the plain row names neither algorithm, braid, shape nor wall.
    EXPECT_EQ(options.remakeArguments, c.remake) << c.name;
    EXPECT_EQ(options.maze.entrance, c.entrance) << c.name;
    EXPECT_EQ(options.maze.exit, c.exit) << c.name;
    const book::BookLabels labels = docview::WindowBookLabels();
    EXPECT_EQ(labels.maze, res::texts::Text(res::texts::kBookMaze));
    EXPECT_EQ(labels.page, res::texts::Text(res::texts::kBookPage));
}

using maze::Door;
using maze::Side;
using shape::ShapeDoor;

// The hexagon row carries both kinds of door. Its side door at the top is left out and the shape's
// doors are named instead, the centre one without its number. In the text row the apostrophe
// closes the quoted word, follows as an escaped quote, and opens the quotes again, so that a POSIX
// shell reads it's 迷宫 as one argument.
INSTANTIATE_TEST_SUITE_P(
    Rows, BookRequestTest,
    testing::Values(
        RecipeCase{"plain", Recipe(maze::Algorithm::Backtracker, 0, {}, {}),
                   "--width 200 --height 100 --cols 20 --rows 10", std::nullopt, std::nullopt},
        RecipeCase{"doors and loops", Recipe(maze::Algorithm::Prim, 25, {}, {Door{Side::Left, 3}, Door{Side::Bottom, 19}}),
                   "--width 200 --height 100 --cols 20 --rows 10 --algorithm prim --braid 0.25 --entrance left:3 --exit bottom:19",
                   "left:3", "bottom:19"},
        RecipeCase{"a few loops", Recipe(maze::Algorithm::Backtracker, 5, {}, {}),
                   "--width 200 --height 100 --cols 20 --rows 10 --braid 0.05", std::nullopt, std::nullopt},
        RecipeCase{"no dead ends", Recipe(maze::Algorithm::Backtracker, 100, {}, {}),
                   "--width 200 --height 100 --cols 20 --rows 10 --braid 1", std::nullopt, std::nullopt},
        RecipeCase{"hexagons, thick walls, the shape's doors",
                   Recipe(maze::Algorithm::Backtracker, 0, {shape::ShapeKind::Hex, std::nullopt, 3},
                          {Door{Side::Top, 0}, std::nullopt}, {ShapeDoor{ShapeDoor::Kind::Outer, 4}, ShapeDoor{ShapeDoor::Kind::Centre, 0}}),
                   "--width 200 --height 100 --cols 20 --rows 10 --shape hex --wall 3 --entrance outer:4 --exit centre",
                   "outer:4", "centre"},
        RecipeCase{"an outline of text",
                   Recipe(maze::Algorithm::Backtracker, 0,
                          {shape::ShapeKind::Rect, shape::MaskSource{shape::MaskSource::Kind::Text, "it's 迷宫"}, 1}, {}),
                   "--width 200 --height 100 --cols 20 --rows 10 --mask-text 'it'\\''s 迷宫'", std::nullopt,
                   std::nullopt}));

} // namespace
