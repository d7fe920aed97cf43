/*
 * Turns what the window would make next into a workbook recipe, together with the command line
 * text that repeats it. BookRecipeOf lays the maze settings over the dialog's choice, writes the
 * doors as text in the form their kind of maze uses, and then has RemakeArguments read the filled
 * request. WindowBookLabels supplies the page words separately.
 */
#include "docview/book_request.h"

#include <string>

#include "res/window_texts.h"
#include "shape/shell_word.h"

namespace docview {

namespace {

// The index stays counted from 0, so the doors dialog's column 5 is written as 4 after the side's
// name.
std::optional<std::string> DoorText(const std::optional<maze::Door>& door) {
    if (!door) return std::nullopt;
    return std::string(maze::NameOf(door->side)) + ":" + std::to_string(door->index);
}

std::optional<std::string> DoorText(const std::optional<shape::ShapeDoor>& door) {
    if (!door) return std::nullopt;
    if (door->kind == shape::ShapeDoor::Kind::Centre) return std::string("centre");
    return "outer:" + std::to_string(door->index);
}

// A percentage as the share halvek-cli's --braid takes: 25 is 0.25.
std::string BraidShare(int percent) {
    if (percent >= 100) return "1";
    // Two digits are written so that 5 gives 0.05 and not 0.5; a closing zero is then dropped, so
    // 50 goes from 0.50 to 0.5.
    std::string share = "0." + std::string(percent < 10 ? "0" : "") + std::to_string(percent);
    if (share.back() == '0') share.pop_back();
    return share;
}

// The options after "halvek-cli" that make the same maze, in the order of
// its help. Doors not chosen are left to the book, which adds its own.
std::string RemakeArguments(const shape::ShapedMazeRequest& request, int wallWidth, int braidPercent) {
    const maze::MazeParameters& p = request.parameters;
    std::string arguments = "--width " + std::to_string(p.m_nWidth) + " --height " + std::to_string(p.m_nHeight) +
                            " --cols " + std::to_string(p.m_nCols) + " --rows " + std::to_string(p.m_nRows);
    // From here on an option appears only when it departs from the plain case: a rectangle without
    // mask, wall 1, the backtracker, no braid and no chosen doors.
    if (request.kind != shape::ShapeKind::Rect)
        arguments += " --shape " + std::string(shape::InfoOf(request.kind).name);
    if (request.mask)
        arguments += (request.mask->kind == shape::MaskSource::Kind::Text ? " --mask-text " : " --mask ") +
                     shape::ShellWord(request.mask->value);
    if (wallWidth != 1) arguments += " --wall " + std::to_string(wallWidth);
    if (request.algorithm != maze::Algorithm::Backtracker)
        arguments += " --algorithm " + std::string(maze::InfoOf(request.algorithm).name);
    if (braidPercent > 0) arguments += " --braid " + BraidShare(braidPercent);
    if (request.entrance) arguments += " --entrance " + shape::ShellWord(*request.entrance);
    if (request.exit) arguments += " --exit " + shape::ShellWord(*request.exit);
    return arguments;
}

} // namespace

book::BookRecipe BookRecipeOf(const book::BookRecipe& choice, const NextMaze& next) {
    book::BookRecipe recipe = choice;
    shape::ShapedMazeRequest& request = recipe.maze;
    request.kind = next.shape.kind;
    request.parameters = next.parameters;
    request.mask = next.shape.mask;
    request.algorithm = next.algorithm;
    request.seed = next.seed;
    request.braid = next.braidPercent / 100.0;
    // Only the pair of doors that fits the shape is used; the other pair, even if chosen, stays
    // out of the book.
    if (next.shape.IsPlain()) {
        request.entrance = DoorText(next.doors.entrance);
        request.exit = DoorText(next.doors.exit);
    } else {
        request.entrance = DoorText(next.shapeDoors[0]);
        request.exit = DoorText(next.shapeDoors[1]);
    }
    recipe.wallWidth = next.shape.wallWidth;
    // Comes after the mask and doors are set, as it reads them from request. The braid goes in as
    // a whole percentage, so its text is built from digits and not from a double.
    recipe.remakeArguments = RemakeArguments(request, next.shape.wallWidth, next.braidPercent);
    return recipe;
}

// The texts are matched by position, so their order here must follow BookLabels.
book::BookLabels WindowBookLabels() {
    return {res::texts::Text(res::texts::kBookName), res::texts::Text(res::texts::kBookDate),
            res::texts::Text(res::texts::kBookMaze), res::texts::Text(res::texts::kBookAnswer),
            res::texts::Text(res::texts::kBookPage)};
}

} // namespace docview
