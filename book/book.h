#pragma once

#include <QString>
#include <memory>
#include <string>

#include "book/recipe/book_recipe.h"
#include "platform/pages/page_source.h"

namespace book {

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

struct BookResult {
    std::unique_ptr<platform::PageSource> pages;  // set exactly when error is empty
    std::string error;  // one English line saying why there is no book
    // With an error: true when the recipe makes no book (a count, a maze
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
// Refused (with the reason) when the recipe makes no book or the first
// maze cannot be made. The pages' words are `labels`.
BookResult MakeBook(const BookRecipe& recipe, const BookLabels& labels = EnglishLabels());

} // namespace book
