#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/raster/color.h"
#include "shape/shaped_maze.h"

namespace book {

// The papers a book is printed on, in the order they are offered.
enum class Paper { A4, Letter, Book, Trim6x9, Trim8x10, Trim8_5x11 };

struct PaperInfo {
    Paper paper;
    std::string_view name;         // as --paper takes it
    std::string_view description;  // in English, for --help and the page size's name
    double widthInches;            // the page once trimmed
    double heightInches;
    double bleedInches;            // printed round the trimmed page, cut off by the printer
    // Pages bound into a book: a wider margin on the side of the binding,
    // and never turned, as all pages of a bound book face the same way.
    bool bound;
    // The PDF says where each page is trimmed (its TrimBox and BleedBox), as
    // printers on demand ask of the files they are sent.
    bool boxed;
};

// Every paper, in the order of Paper.
inline constexpr PaperInfo kPapers[] = {
    {Paper::A4, "a4", "A4", 210 / 25.4, 297 / 25.4, 0, false, false},
    {Paper::Letter, "letter", "Letter 8.5 x 11 in", 8.5, 11, 0, false, false},
    {Paper::Book, "book", "Book 8.5 x 11 in, bled", 8.5, 11, 0.125, true, false},
    {Paper::Trim6x9, "6x9", "Book 6 x 9 in", 6, 9, 0, true, true},
    {Paper::Trim8x10, "8x10", "Book 8 x 10 in", 8, 10, 0, true, true},
    {Paper::Trim8_5x11, "8.5x11", "Book 8.5 x 11 in", 8.5, 11, 0, true, true},
};
const PaperInfo& InfoOf(Paper paper);
std::optional<Paper> PaperNamed(std::string_view name);
// "a4, letter, ... or 8.5x11", for the command line's words.
std::string PaperNames();

// How many mazes a page holds, one of these.
inline constexpr int kPerPageChoices[] = {1, 2, 4, 6};
bool HoldsPerPage(int perPage);

inline constexpr int kMostMazes = 100000;

// Everything a book is made from.
struct BookRecipe {
    int count = 1;    // mazes in the book
    int perPage = 1;  // one of kPerPageChoices
    Paper paper = Paper::A4;
    std::string title;  // UTF-8; none when empty
    bool answers = false;
    // The printed width of a corridor; none fills the page.
    std::optional<double> cellMillimetres;
    // How every maze is made; the first takes maze.seed, the next
    // maze.seed + 1, and so on.
    shape::ShapedMazeRequest maze;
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
};

// Why the recipe's numbers make no book, in one English line; empty when
// they may (the mazes themselves are checked as they are made).
std::string CheckRecipe(const BookRecipe& recipe);

} // namespace book
