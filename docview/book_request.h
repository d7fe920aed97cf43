#pragma once

#include <cstdint>

#include "book/book.h"
#include "docview/chosen_doors.h"
#include "docview/shape_choice.h"
#include "maze/carve/algorithm.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"

namespace docview {

// What the window's next maze would be made from, as a book takes it.
struct NextMaze {
    maze::MazeParameters parameters;
    maze::Algorithm algorithm = maze::Algorithm::Backtracker;
    int braidPercent = 0;
    ShapeOptions shape;
    maze::Doors doors;        // on the plain rectangle
    ShapeDoors shapeDoors;    // on any other shape or outline
    std::uint32_t seed = 0;   // the first maze's
};

// The book the workbook dialog chose (`choice`), every maze made as `next`
// says, its footer naming the options that make a maze again with
// halvek-cli.
book::BookRecipe BookRecipeOf(const book::BookRecipe& choice, const NextMaze& next);

// The words of a book's pages in the window's language.
book::BookLabels WindowBookLabels();

} // namespace docview
