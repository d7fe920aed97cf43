#pragma once

#include <functional>
#include <string>

#include "book/recipe/book_recipe.h"

namespace cli {

// A book as halvek-cli hands it to its vector module, which lays it out and
// writes it: in plain C++ types, so that halvek-cli itself needs no Qt.
struct BookJob {
    book::BookRecipe recipe;
    std::string path;        // the PDF's; platform::kStandardOutputPath for standard output
    std::string outputName;  // the output as messages name it: 'PATH', or standard output
    // Hears how many pages are written of how many.
    std::function<void(int written, int total)> progress;
};

// How the writing of a book went: `status` 0 done, 1 the book could not be
// made or written, 2 the options make no book (a maze too big for its place
// on the page, a door the shape does not have); `reason` one English line.
struct BookOutcome {
    int status = 0;
    std::string reason;
};

} // namespace cli
