#include "docview/book_request.h"

#include <string>

#include "res/window_texts.h"
#include "shape/shell_word.h"

namespace docview {

namespace {

book::Paper PaperOf(CBookDlg::Paper paper) {
    switch (paper) {
    case CBookDlg::Paper::A4: return book::Paper::A4;
    case CBookDlg::Paper::Letter: return book::Paper::Letter;
    case CBookDlg::Paper::Book: return book::Paper::Book;
    }
    return book::Paper::A4;
}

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

book::BookOptions BookOptionsOf(const CBookDlg::Choice& choice, const BookRecipe& recipe) {
    book::BookOptions options;
    options.count = choice.count;
    options.perPage = choice.perPage;
    options.paper = PaperOf(choice.paper);
    options.title = choice.title;
    options.answers = choice.answers;
    shape::ShapedMazeRequest& request = options.recipe;
    request.kind = recipe.shape.kind;
    request.parameters = recipe.parameters;
    request.mask = recipe.shape.mask;
    request.algorithm = recipe.algorithm;
    request.seed = recipe.seed;
    request.braid = recipe.braidPercent / 100.0;
    if (recipe.shape.IsPlain()) {
        request.entrance = DoorText(recipe.doors.entrance);
        request.exit = DoorText(recipe.doors.exit);
    } else {
        request.entrance = DoorText(recipe.shapeDoors[0]);
        request.exit = DoorText(recipe.shapeDoors[1]);
    }
    options.wallWidth = recipe.shape.wallWidth;
    options.remakeArguments = RemakeArguments(request, recipe.shape.wallWidth, recipe.braidPercent);
    options.labels = {res::texts::Text(res::texts::kBookName), res::texts::Text(res::texts::kBookDate),
                      res::texts::Text(res::texts::kBookMaze), res::texts::Text(res::texts::kBookAnswer),
                      res::texts::Text(res::texts::kBookPage)};
    return options;
}

} // namespace docview
