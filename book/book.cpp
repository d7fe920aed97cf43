#include "book/book.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "book/book_pages.h"
#include "shape/shape_drawing.h"

namespace book {

namespace {

constexpr int kMostMazes = 100000;

BookResult Refused(std::string reason) { return {nullptr, std::move(reason), true}; }
BookResult Failed(std::string reason) { return {nullptr, std::move(reason), false}; }

std::string Millimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Why mazes printed with corridors `millimetres` wide fit no place of a page.
std::string TooBig(const BookOptions& options, const QSizeF& picture, double clearance) {
    const double scale = ScaleForCorridor(*options.cellMillimetres, clearance);
    const double toMillimetres = 25.4 / 72;
    const std::optional<Arrangement> largest =
        ChooseArrangement(options.paper, options.perPage, picture, !options.title.isEmpty(), true);
    std::string reason = "mazes with " + Millimetres(*options.cellMillimetres) + " mm corridors are " +
                         Millimetres(picture.width() * scale * toMillimetres) + " x " +
                         Millimetres(picture.height() * scale * toMillimetres) + " mm";
    if (largest)
        reason += ", and the page holds at most " + Millimetres(picture.width() * largest->scale * toMillimetres) +
                  " x " + Millimetres(picture.height() * largest->scale * toMillimetres) + " mm with " +
                  std::to_string(options.perPage) + " to a page";
    return reason + ": ask for narrower corridors, fewer cells or fewer mazes a page";
}

std::string CheckCounts(const BookOptions& options) {
    if (options.count < 1 || options.count > kMostMazes)
        return "a book holds 1 to " + std::to_string(kMostMazes) + " mazes, not " + std::to_string(options.count);
    if (options.perPage != 1 && options.perPage != 2 && options.perPage != 4 && options.perPage != 6)
        return "a page holds 1, 2, 4 or 6 mazes, not " + std::to_string(options.perPage);
    if (options.cellMillimetres && !(std::isfinite(*options.cellMillimetres) && *options.cellMillimetres > 0))
        return "a corridor's printed width must be more than 0 mm";
    if (options.wallWidth < 1) return "walls must be at least 1 pixel thick";
    return {};
}

// A book's doors where none are given: on the square grid the top of the
// first column and the bottom of the last, so that every maze is walked
// from top to bottom, and they join the arguments that make a maze again;
// other shapes and outlines keep the ends their solution takes by default,
// which are marked in their cells.
void AddBookDoors(BookOptions& options) {
    shape::ShapedMazeRequest& recipe = options.recipe;
    if (recipe.kind != shape::ShapeKind::Rect || recipe.mask) return;
    const auto add = [&options](std::optional<std::string>& door, const char* option, std::string place) {
        if (door) return;
        door = place;
        if (!options.remakeArguments.empty()) options.remakeArguments += ' ';
        options.remakeArguments += option + (" " + place);
    };
    add(recipe.entrance, "--entrance", "top:0");
    add(recipe.exit, "--exit", "bottom:" + std::to_string(recipe.parameters.m_nCols - 1));
}

} // namespace

BookLabels EnglishLabels() {
    return {QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Maze %1"), QStringLiteral("Answer %1"),
            QStringLiteral("Page %1")};
}

BookResult MakeBook(const BookOptions& asked) {
    if (std::string reason = CheckCounts(asked); !reason.empty()) return Refused(std::move(reason));
    const maze::ParameterError bad = maze::CheckParameters(asked.recipe.parameters);
    if (bad != maze::ParameterError::None) return Refused(maze::DescribeError(bad));
    try {
        BookOptions options = asked;
        AddBookDoors(options);
        // The first maze is made once here, so that what no maze of the
        // book could be (a bad door, an empty mask) is said before any page.
        shape::ShapedMazeRequest first = options.recipe;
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
        if (options.answers && !shape::ShowsSolution(made.maze->Scene(options.wallWidth, options.solutionColor, true)))
            return Refused("the cells leave no room inside their walls for the answers' solution: give the maze "
                           "more pixels (--width, --height) or thinner walls");
        const maze::PictureSize size = maze::PictureSizeFor(options.recipe.parameters);
        const QSizeF picture(size.width, size.height);
        if (!MazeArrangement(options, picture, clearance)) {
            if (options.cellMillimetres) return Refused(TooBig(options, picture, clearance));
            return Refused("the page has no room for a maze");
        }
        return {std::make_unique<BookPages>(std::move(options), clearance), {}};
    } catch (const std::bad_alloc&) {
        return Failed("not enough memory to make the book");
    }
}

} // namespace book
