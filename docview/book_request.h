#pragma once

#include <cstdint>

#include "book/book.h"
#include "docview/book_dialog.h"
#include "docview/shape_choice.h"
#include "docview/shaped_picture.h"
#include "maze/carve/algorithm.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"

namespace docview {

// What the window's next maze would be made from, as a book takes it.
struct BookRecipe {
    maze::MazeParameters parameters;
    maze::Algorithm algorithm = maze::Algorithm::Backtracker;
    int braidPercent = 0;
    ShapeOptions shape;
    maze::Doors doors;        // on the plain rectangle
    ShapeDoors shapeDoors;    // on any other shape or outline
    std::uint32_t seed = 0;   // the first maze's
};

// The book of `choice`, every maze made as `recipe` says, its words in the
// window's language and its footer naming the options that make a maze
// again with halvek-cli.
book::BookOptions BookOptionsOf(const CBookDlg::Choice& choice, const BookRecipe& recipe);

} // namespace docview
