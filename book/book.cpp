#include "book/book.h"

#include <cstdio>
#include <new>

#include "book/book_pages.h"
#include "shape/shape_drawing.h"

namespace book {

namespace {

BookResult Refused(std::string reason) { return {nullptr, std::move(reason), true}; }
BookResult Failed(std::string reason) { return {nullptr, std::move(reason), false}; }

std::string Millimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Why mazes printed with corridors `millimetres` wide fit no place of a page.
std::string TooBig(const BookRecipe& recipe, const QSizeF& picture, double clearance) {
    const double scale = ScaleForCorridor(*recipe.cellMillimetres, clearance);
    const double toMillimetres = 25.4 / 72;
    const std::optional<Arrangement> largest =
        ChooseArrangement(recipe.paper, recipe.perPage, picture, !recipe.title.empty(), true);
    std::string reason = "mazes with " + Millimetres(*recipe.cellMillimetres) + " mm corridors are " +
                         Millimetres(picture.width() * scale * toMillimetres) + " x " +
                         Millimetres(picture.height() * scale * toMillimetres) + " mm";
    if (largest)
        reason += ", and the page holds at most " + Millimetres(picture.width() * largest->scale * toMillimetres) +
                  " x " + Millimetres(picture.height() * largest->scale * toMillimetres) + " mm with " +
                  std::to_string(recipe.perPage) + " to a page";
    return reason + ": ask for narrower corridors, fewer cells or fewer mazes a page";
}

// A book's doors where none are given: on the square grid the top of the
// first column and the bottom of the last, so that every maze is walked
// from top to bottom, and they join the arguments that make a maze again;
// other shapes and outlines keep the ends their solution takes by default,
// which are marked in their cells.
void AddBookDoors(BookRecipe& recipe) {
    shape::ShapedMazeRequest& maze = recipe.maze;
    if (maze.kind != shape::ShapeKind::Rect || maze.mask) return;
    const auto add = [&recipe](std::optional<std::string>& door, const char* option, std::string place) {
        if (door) return;
        door = place;
        if (!recipe.remakeArguments.empty()) recipe.remakeArguments += ' ';
        recipe.remakeArguments += option + (" " + place);
    };
    add(maze.entrance, "--entrance", "top:0");
    add(maze.exit, "--exit", "bottom:" + std::to_string(maze.parameters.m_nCols - 1));
}

} // namespace

BookLabels EnglishLabels() {
    return {QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Maze %1"), QStringLiteral("Answer %1"),
            QStringLiteral("Page %1")};
}

BookResult MakeBook(const BookRecipe& asked, const BookLabels& labels) {
    if (std::string reason = CheckRecipe(asked); !reason.empty()) return Refused(std::move(reason));
    const maze::ParameterError bad = maze::CheckParameters(asked.maze.parameters);
    if (bad != maze::ParameterError::None) return Refused(maze::DescribeError(bad));
    try {
        BookRecipe recipe = asked;
        AddBookDoors(recipe);
        // The first maze is made once here, so that what no maze of the
        // book could be (a bad door, an empty mask) is said before any page.
        shape::ShapedMazeRequest first = recipe.maze;
        first.solution = true;
        const shape::ShapedMazeResult made = shape::MakeShapedMaze(first);
        if (!made.maze) {
            const bool refused = made.error == shape::ShapedMazeError::BadDoor ||
                                 made.error == shape::ShapedMazeError::SquareGridOnly ||
                                 made.error == shape::ShapedMazeError::TooManyCells;
            return refused ? Refused(made.reason) : Failed(made.reason);
        }
        const double clearance = made.maze->graph->Clearance();
        // Answers without their solutions would be blank pages that say
        // they are answers.
        if (recipe.answers && !shape::ShowsSolution(made.maze->Scene(recipe.wallWidth, recipe.solutionColor, true)))
            return Refused("the cells leave no room inside their walls for the answers' solution: give the maze "
                           "more pixels (--width, --height) or thinner walls");
        const maze::PictureSize size = maze::PictureSizeFor(recipe.maze.parameters);
        const QSizeF picture(size.width, size.height);
        if (!MazeArrangement(recipe, picture, clearance)) {
            if (recipe.cellMillimetres) return Refused(TooBig(recipe, picture, clearance));
            return Refused("the page has no room for a maze");
        }
        return {std::make_unique<BookPages>(std::move(recipe), labels, clearance), {}};
    } catch (const std::bad_alloc&) {
        return Failed("not enough memory to make the book");
    }
}

} // namespace book
