#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/pages/page_source.h"
#include "shape/shaped_maze.h"

namespace book {

enum class Paper {
    A4,
    Letter,
    Book,  // 8.5 × 11 in with a 0.125 in bleed, the inner margin wider on alternate pages
};

// The words printed on the pages: English on the command line, the
// window's language in the window. `maze`, `answer` and `page` hold %1 for
// the number.
struct BookLabels {
    QString name;
    QString date;
    QString maze;
    QString answer;
    QString page;
};
BookLabels EnglishLabels();

struct BookOptions {
    int count = 1;    // mazes in the book
    int perPage = 1;  // 1, 2, 4 or 6
    Paper paper = Paper::A4;
    QString title;    // none when empty
    bool answers = false;
    // The printed width of a corridor; none fills the page.
    std::optional<double> cellMillimetres;
    // How every maze is made; the first takes recipe.seed, the next
    // recipe.seed + 1, and so on.
    shape::ShapedMazeRequest recipe;
    // As for a single maze: walls this many picture pixels thick (1: thin
    // lines, printed as thick as the corridors call for), the solution's
    // colour on the answer pages, and the colour behind each maze.
    std::int32_t wallWidth = 1;
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
    platform::ColorRef background = platform::kWhite;
    // The options that make a maze again, without its seed, as the
    // footer prints them after "halvek-cli" (say "--cols 20 --rows 20
    // --algorithm prim"); the doors a book adds by itself are added to them.
    std::string remakeArguments;
    BookLabels labels = EnglishLabels();
};

struct BookResult {
    std::unique_ptr<platform::PageSource> pages;  // set exactly when error is empty
    std::string error;  // one English line saying why there is no book
    // With an error: true when the options make no book (a count, a maze
    // too big for its place, a door the shape does not have), false when
    // the first maze could not be made (memory, a mask's file).
    bool refused = false;
};

// The book's pages: ⌈count / perPage⌉ pages of mazes, then, with answers,
// ⌈count / 4⌉ pages of the same mazes with their solutions. Each page's
// mazes are carved when the page is painted, so that memory does not grow
// with the count. A door not given is, on the square grid without an
// outline, the top of the first column (entrance) or the bottom of the
// last (exit); on other shapes a solution's default end, marked in its cell.
// Refused (with the reason) when the options make no book or the first
// maze cannot be made.
BookResult MakeBook(const BookOptions& options);

} // namespace book
