/*
 * Runs the command-line program, each case in a temporary folder of its own, and judges maze books
 * by the exit status, standard error, the files left behind and the PDF itself. Text, fonts, page
 * boxes and pixels are read back with pdftotext, pdffonts, pdfinfo and pdftoppm, which must be
 * installed. Relative file names given to the program land in that folder, so FilesIn shows what a
 * run wrote. The footer's command ties page and program together: one test runs it again and
 * compares its openings with the walls on the rendered page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "book/book.h"
#include "book/book_pages.h"
#include "tests/cli/cli_run.h"
#include "tests/support/command_output.h"
#include "tests/support/pdf_page_walls.h"
#include "tests/support/temp_folder.h"
#include "tests/support/pdf_info.h"

namespace {

using cli_test::CliRun;
using cli_test::FilesIn;
using cli_test::RunCli;
using testing_support::CommandOutput;

// halvek-cli as a user runs it: no display, no platform named, no runtime folder.
constexpr const char* kBareEnvironment = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR";

// Cells of 240 / 12 = 20. The footers expected further down repeat these numbers, and their exit,
// bottom:11, is the last of the 12 columns, so a change here must be carried there.
constexpr const char* kSmall = "--width 240 --height 240 --cols 12 --rows 12";

// Both page numbers are included. -layout keeps words that stand on one line together, which the
// searches for whole footer commands depend on, and the last dash sends the text to standard
// output. The path goes between single quotes, so it must not contain one.
std::string PageText(const std::string& pdf, int first, int last) {
    return CommandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) + " '" + pdf +
                         "' -");
}

// The message is given without the program's name in front and the newline at the end; the test
// adds both.
struct RefusalCase {
    const char* arguments;
    const char* message;
};

// Refused with status 2 and one line, before any file is made.
const RefusalCase kRefusals[] = {
    {"--book 0", "--book must be a whole number from 1 to 100000, not '0'"},
    {"--book 100001", "--book must be a whole number from 1 to 100000, not '100001'"},
    {"--book 4 --per-page 3", "--per-page must be 1, 2, 4 or 6, not '3'"},
    {"--book 4 --per-page 8", "--per-page must be 1, 2, 4 or 6, not '8'"},
    {"--book 4 --paper a5", "--paper must be a4, letter, book, 6x9, 8x10 or 8.5x11, not 'a5'"},
    {"--book 4 --paper 6X9", "--paper must be a4, letter, book, 6x9, 8x10 or 8.5x11, not '6X9'"},
    {"--book 4 --cell-mm 0", "--cell-mm must be a number of millimetres from 1 to 100, not '0'"},
    {"--per-page 2", "--per-page belongs to a book and needs --book N"},
    {"--answers", "--answers belongs to a book and needs --book N"},
    {"--paper book", "--paper belongs to a book and needs --book N"},
    {"--title Hello", "--title belongs to a book and needs --book N"},
    {"--cell-mm 12", "--cell-mm belongs to a book and needs --book N"},
    {"--book 2 --format png", "--book writes a PDF file, not --format png"},
    {"--book 2 -o mazes.svg", "--book writes a PDF file, and 'mazes.svg' is named as a svg file"},
    {"--book 2 --openings", "--book writes pages and cannot go with --openings"},
    {"--book 2 --stats", "--book writes pages and cannot go with --stats"},
    {"--book 2 --solution", "--book cannot go with --solution: --answers adds pages of the mazes with their solutions"},
    {"--book 2 --doors longest", "--book cannot go with --doors longest: give the doors with --entrance and --exit"},
    {"--book 2 --poster 2x2", "--book cannot go with --poster: a poster is one maze across many pages"},
    {"--book 2 --cols 20 --rows 20 --cell-mm 30",
     "mazes with 30 mm corridors are 618 x 618 mm, and the page holds at most 173 x 173 mm with 1 to a page: ask for "
     "narrower corridors, fewer cells or fewer mazes a page"},
    {"--book 2 --shape hex --algorithm eller",
     "--algorithm eller carves square grids only, not with --shape, --mask or --mask-text"},
};

// The whole of standard error is compared, so a second message after the right one fails as well.
// A fresh folder for each case means that a file found there can only come from that case.
TEST(CliBook, RefusesWhatMakesNoBook) {
    for (const RefusalCase& c : kRefusals) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, std::string("halvek-cli: ") + c.message + "\n") << c.arguments;
        EXPECT_TRUE(FilesIn(folder).empty()) << c.arguments;
    }
}

// The pages are count / perPage rounded up, plus count / 4 rounded up when answers are asked for,
// whatever perPage is.
struct CountCase {
    int count;
    int perPage;
    bool answers;
    int pages;
};

// 13 mazes at 6 a page take 3 pages and their answers 4, so 7; 9 at 4 a page take 3 and 3. Most
// counts leave the last page partly filled, which is where rounding down would show.
const CountCase kCounts[] = {
    {1, 1, false, 1}, {3, 1, true, 4}, {5, 2, false, 3}, {5, 2, true, 5},
    {9, 4, true, 6},  {7, 6, false, 2}, {13, 6, true, 7},
};

// No -o is given, so this also fixes the default file name, and that nothing else is written
// beside it.
TEST(CliBook, WritesAPageForEveryKMazesAndOneForEveryFourAnswers) {
    for (const CountCase& c : kCounts) {
        testing_support::TempFolder folder;
        const std::string arguments = std::string(kSmall) + " --seed 3 --book " + std::to_string(c.count) +
                                      " --per-page " + std::to_string(c.perPage) + (c.answers ? " --answers" : "");
        const CliRun run = RunCli(folder, arguments);
        // A failed run ends the whole test here, as there would be no file whose pages could be
        // counted.
        ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"maze-book.pdf"});
        EXPECT_EQ(testing_support::PdfPageCount(folder.File("maze-book.pdf")), c.pages) << arguments;
    }
}

// Run as a user would, with nothing of Qt's set: nothing but the file.
TEST(CliBook, WritesTheWordsInEmbeddedFontsAndSaysNothing) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder,
                              std::string(kSmall) + " --seed 1234 --algorithm prim --book 5 --per-page 2 --answers "
                                                    "--title 'Spring mazes 春天的迷宫' -o spring.pdf",
                              kBareEnvironment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string pdf = folder.File("spring.pdf");
    // Five mazes at 2 a page fill pages 1 to 3, and their answers, 4 to a page, pages 4 and 5.
    const std::string text = PageText(pdf, 1, 5);
    // Each footer command spells out the doors although none were given, so it can be run by
    // itself. The first maze has the seed asked for and the fifth 1234 + 4 = 1238. A command
    // broken over two lines of text would not be found.
    for (const char* expected :
         {"Spring mazes 春天的迷宫", "Name: ____________", "Date: ____________", "Maze 1", "Maze 5", "Answer 1",
          "Answer 5", "Page 1", "Page 5",
          "Maze 1: halvek-cli --width 240 --height 240 --cols 12 --rows 12 --algorithm prim --entrance top:0 --exit "
          "bottom:11 --seed 1234",
          "Maze 5: halvek-cli --width 240 --height 240 --cols 12 --rows 12 --algorithm prim --entrance top:0 --exit "
          "bottom:11 --seed 1238"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    EXPECT_EQ(PageText(pdf, 4, 5).find("Name:"), std::string::npos) << "answer pages have no name line";
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("WenQuanYi"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), fonts.find(" no  ", fonts.find("emb"))) << fonts;
    // pdffonts prints a heading, a row of dashes and then a row for each font. The text is cut at
    // the dashes and their row is read away, so the loop sees fonts only.
    std::istringstream rows(fonts.substr(fonts.find("---")));
    std::string row;
    std::getline(rows, row);
    while (std::getline(rows, row)) {
        std::istringstream fields(row);
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        ASSERT_GE(words.size(), 5u) << row;
        // Counted from the end because a font's type may be two words, as in "CID TrueType". The
        // last five words are embedded, subset, unicode and the two numbers of the object, so the
        // fifth from the end is the one wanted.
        EXPECT_EQ(words[words.size() - 5], "yes") << "embedded: " << row;
    }
}

// Without --seed the clock gives the first seed, and the others follow it.
TEST(CliBook, SeedsFollowTheFirstOne) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, std::string(kSmall) + " --book 3");
    ASSERT_EQ(run.status, 0) << run.err;
    // Without --per-page there is one maze to a page, so three pages hold all three footers.
    const std::string text = PageText(folder.File("maze-book.pdf"), 1, 3);
    const std::regex seed("--seed ([0-9]+)");
    std::vector<unsigned long> seeds;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), seed); at != std::sregex_iterator(); ++at)
        seeds.push_back(std::stoul((*at)[1]));
    // Exactly one seed for each maze, and asserted because the next lines index up to seeds[2].
    // The first value depends on the clock, so only the steps from it can be checked.
    ASSERT_EQ(seeds.size(), 3u) << text;
    EXPECT_EQ(seeds[1], seeds[0] + 1);
    EXPECT_EQ(seeds[2], seeds[0] + 2);
}

// Page `number` of `pdf` as pdftoppm draws it at `dpi`.
testing_support::PageImage PdfPage(const std::string& pdf, int number, const std::string& prefix, double dpi) {
    const std::string page = std::to_string(number);
    // -singlefile keeps the page number out of the output's name, so the file is exactly the
    // prefix with .ppm. The resolution is cut to a whole number here while image.dpi keeps what
    // was passed: give whole values, or measures in points will be off.
    CommandOutput("pdftoppm -r " + std::to_string(int(dpi)) + " -f " + page + " -l " + page + " -singlefile '" + pdf +
                  "' '" + prefix + "'");
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    testing_support::PageImage image;
    image.dpi = dpi;
    std::string magic;
    int most = 0;
    in >> magic >> image.width >> image.height >> most;
    // One whitespace character parts the header from the pixels. Left unread, it would become the
    // first byte and shift every colour by one.
    in.get();
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    // The stream turns false both when the file is missing and when it holds fewer bytes than its
    // header promises, so one check covers the two.
    EXPECT_TRUE(in && magic == "P6") << "page " << number << " of " << pdf;
    return image;
}

// Black, grey and white have equal channels and can never pass, whatever their shade. Nor does the
// pale edge of a red line: half red over white is about (255, 128, 128), and its green is not
// below 90. The count is therefore lower than the area a solution seems to cover.
long RedPixels(const testing_support::PageImage& page) {
    long red = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const unsigned char* p = page.At(x, y);
            red += p[0] > 180 && p[1] < 90 && p[2] < 90 ? 1 : 0;
        }
    return red;
}

// Two mazes at 2 a page make page 1 and their answers page 2. The floor of 200 pixels asks for
// drawn paths, not a few stray dots.
TEST(CliBook, OnlyTheAnswerPagesAreRed) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 5 --book 2 --per-page 2 --answers");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string pdf = folder.File("maze-book.pdf");
    ASSERT_EQ(testing_support::PdfPageCount(pdf), 2);
    EXPECT_EQ(RedPixels(PdfPage(pdf, 1, folder.File("one"), 40)), 0);
    EXPECT_GT(RedPixels(PdfPage(pdf, 2, folder.File("two"), 40)), 200);
}

// The walls between cells on a page of the PDF are those of the maze the
// footer's command makes: run that command as printed, with --openings, and
// sample the page in the middle of every wall.
TEST(CliBook, TheFootersCommandMakesTheMazeOnThePage) {
    testing_support::TempFolder folder;
    const std::string size = "--width 200 --height 160 --cols 10 --rows 8";
    const CliRun run = RunCli(folder, size + " --seed 77 --algorithm kruskal --book 4 --per-page 4 -o b.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string pdf = folder.File("b.pdf");
    // 216 dots an inch is three pixels to a point, enough to hit the middle of a thin wall.
    const testing_support::PageImage page = testing_support::RenderPdfPage(pdf, folder.File("page"), 216);
    const std::string text = PageText(pdf, 1, 1);

    // Where the library puts the mazes of that page.
    book::BookRecipe options;
    // Count, mazes per page and maze size must match the command above, or the placements would
    // belong to another layout. Seed and algorithm are left alone because only the positions are
    // taken from this book, never its walls.
    options.count = 4;
    options.perPage = 4;
    options.maze.parameters = {200, 160, 10, 8};
    const book::BookResult made = book::MakeBook(options);
    ASSERT_TRUE(made.pages) << made.error;
    const auto placements = dynamic_cast<const book::BookPages&>(*made.pages).Placements(0);
    ASSERT_EQ(placements.size(), 4u);

    // Each maze is the set of its openings, so two equal mazes would fall together and leave fewer
    // than four at the end.
    std::set<std::set<std::pair<int, std::string>>> mazes;
    for (const book::MazePlacement& placement : placements) {
        const std::regex line("Maze " + std::to_string(placement.number) + ": halvek-cli ([^\n]*)");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text, found, line)) << text;
        // The match leaves out the program's name, which RunCli supplies. With --openings the run
        // prints pairs of a cell number and a direction.
        const CliRun single = RunCli(folder, found[1].str() + " --openings");
        ASSERT_EQ(single.status, 0) << found[1] << ": " << single.err;
        std::set<std::pair<int, std::string>> open;
        std::istringstream lines(single.out);
        int cell = 0;
        std::string direction;
        while (lines >> cell >> direction) open.emplace(cell, direction);
        mazes.insert(open);

        const testing_support::Placement at{placement.origin.x(), placement.origin.y(), placement.scale};
        // u and v are in the maze picture's own units, and the added 0.5 aims at the middle of a
        // unit. Ink means that even the brightest channel is dark, so a strong colour does not
        // pass for a wall.
        const auto ink = [&](double u, double v) {
            const unsigned char* pixel = testing_support::PixelAt(page, at, u + 0.5, v + 0.5);
            return *std::max_element(pixel, pixel + 3) < 128;
        };
        int wrong = 0;
        // Each inner wall is visited once, from the cell to its left or above it: 9 × 8 upright
        // and 10 × 7 level ones, 142 in all. The outer border and its doors are not sampled.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 10; ++c) {
                const int here = r * 10 + c;
                if (c + 1 < 10) {
                    // Either of the two cells may be the one that lists the opening, so both are
                    // asked.
                    const bool opened = open.count({here, "Right"}) || open.count({here + 1, "Left"});
                    // The grid starts 15 units in and a cell is 200 / 10 = 20 wide, so the wall to
                    // the right of cell 0 is sampled at (35, 25). Ink where the maze is open, or
                    // none where it is closed, makes the two sides equal and counts as wrong.
                    wrong += ink(15 + (c + 1) * 20, 15 + r * 20 + 10) == opened ? 1 : 0;
                }
                if (r + 1 < 8) {
                    const bool opened = open.count({here, "Down"}) || open.count({here + 10, "Up"});
                    // The same for the wall below: under cell 0 it is sampled at (25, 35), and the
                    // cell beneath is number 10.
                    wrong += ink(15 + c * 20 + 10, 15 + (r + 1) * 20) == opened ? 1 : 0;
                }
            }
        EXPECT_EQ(wrong, 0) << "maze " << placement.number;
    }
    EXPECT_EQ(mazes.size(), 4u) << "each maze its own";
}

// The leftmost and rightmost ink of a page, in points.
std::pair<double, double> InkSpan(const testing_support::PageImage& page) {
    // These starting values give way to the first ink found. A blank page comes out as its full
    // width on the left and 0 on the right, which the checks of the left margin catch.
    int left = page.width, right = -1;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (*std::max_element(page.At(x, y), page.At(x, y) + 3) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The added 1 takes the far edge of the last inked pixel. At 72 dots an inch a pixel is a
    // point.
    return {left * 72 / page.dpi, (right + 1) * 72 / page.dpi};
}

// 8.5 × 11 in pages bled by 0.125 in, the margin on the binding side wider:
// the left on page 1, the right on page 2.
TEST(CliBook, BookPaperIsBledWithTheBindingMarginAlternating) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 2 --book 2 --paper book --title Bled");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string pdf = folder.File("maze-book.pdf");
    const std::string info = CommandOutput("pdfinfo -f 1 -l 2 '" + pdf + "'");
    // The bleed is added on both sides: (8.5 + 0.25) × 72 = 630 and (11 + 0.25) × 72 = 810.
    EXPECT_NE(info.find("Page    1 size:  630 x 810 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  630 x 810 pts"), std::string::npos) << info;
    const std::vector<std::pair<double, double>> spans{InkSpan(PdfPage(pdf, 1, folder.File("odd"), 72)),
                                                       InkSpan(PdfPage(pdf, 2, folder.File("even"), 72))};
    // The name line and the footer start at the left margin: 9 + 54 pt on
    // page 1, 9 + 36 on page 2; nothing reaches into the right margin.
    EXPECT_NEAR(spans[0].first, 63, 3);
    EXPECT_NEAR(spans[1].first, 45, 3);
    // The right margin is the other one of the pair: 9 + 36 = 45 pt on page 1 and 9 + 54 = 63 on
    // page 2. The extra point allows for ink rounded out to a whole pixel.
    EXPECT_LE(spans[0].second, 630 - 45 + 1);
    EXPECT_LE(spans[1].second, 630 - 63 + 1);
}

// How often `word` stands in `bytes`.
std::size_t Occurrences(const std::string& bytes, const std::string& word) {
    std::size_t count = 0;
    // The search goes on one byte after each find, so overlapping ones count too.
    for (std::size_t at = bytes.find(word); at != std::string::npos; at = bytes.find(word, at + 1)) ++count;
    return count;
}

// One of pdfinfo -box's lines for page `page`, as "0.00 0.00 432.00 648.00".
std::string BoxOf(const std::string& info, int page, const std::string& box) {
    char name[64];
    // pdfinfo pads the page number to four places; without the same padding the line would not be
    // found.
    std::snprintf(name, sizeof name, "Page %4d %s:", page, box.c_str());
    const std::size_t at = info.find(name);
    // No box reads like this, so the comparison fails and says why.
    if (at == std::string::npos) return "missing";
    // Takes what follows the name up to the end of the line. The numbers are padded with runs of
    // spaces, so they are read one by one and joined again with single ones.
    std::istringstream numbers(info.substr(at + std::strlen(name), info.find('\n', at) - at - std::strlen(name)));
    std::string line, number;
    while (numbers >> number) line += (line.empty() ? "" : " ") + number;
    return line;
}

struct TrimCase {
    const char* paper;
    const char* size;  // pdfinfo's page size, in points
    const char* box;   // every page's MediaBox, TrimBox and BleedBox
};

// Inches times 72: 6 × 9 is 432 × 648 and 8.5 wide is 612. One string serves all three boxes,
// since without bleed they coincide.
const TrimCase kTrims[] = {
    {"6x9", "432 x 648", "0.00 0.00 432.00 648.00"},
    {"8x10", "576 x 720", "0.00 0.00 576.00 720.00"},
    {"8.5x11", "612 x 792", "0.00 0.00 612.00 792.00"},
};

// The trims for printing on demand: the trimmed page without bleed, the
// binding margin alternating, and every page saying where it is trimmed,
// whether the book goes to a file or to standard output.
TEST(CliBook, TrimsForPrintingOnDemandSetTheirBoxesOnEveryPage) {
    for (const TrimCase& c : kTrims) {
        testing_support::TempFolder folder;
        const std::string book = std::string(kSmall) + " --seed 2 --book 3 --answers --title Trim --paper " + c.paper;
        const CliRun run = RunCli(folder, book);
        ASSERT_EQ(run.status, 0) << c.paper << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.paper;
        const std::string pdf = folder.File("maze-book.pdf");
        // Three mazes and one page of answers make four pages. A fifth is asked for, so that a
        // page too many would show.
        EXPECT_EQ(testing_support::PdfPageSizes(pdf, 5), std::vector<std::string>(4, c.size)) << c.paper;
        const std::string info = CommandOutput("pdfinfo -box -f 1 -l 4 '" + pdf + "'");
        for (int page = 1; page <= 4; ++page)
            for (const char* box : {"MediaBox", "TrimBox", "BleedBox"})
                EXPECT_EQ(BoxOf(info, page, box), c.box) << c.paper << " page " << page << " " << box;
        const std::string bytes = cli_test::Slurp(pdf);
        // A PDF reader falls back on the page's other boxes when these are absent, so pdfinfo's
        // answer alone would not prove that they were written. The raw bytes do, once for each
        // page.
        EXPECT_EQ(Occurrences(bytes, "/TrimBox"), 4u) << c.paper;
        EXPECT_EQ(Occurrences(bytes, "/BleedBox"), 4u) << c.paper;

        // The name line starts at the binding margin: 54 pt on page 1, 36 on page 2.
        const double odd = InkSpan(PdfPage(pdf, 1, folder.File("odd"), 72)).first;
        const double even = InkSpan(PdfPage(pdf, 2, folder.File("even"), 72)).first;
        EXPECT_NEAR(odd, 54, 3) << c.paper;
        EXPECT_NEAR(even, 36, 3) << c.paper;

        const CliRun piped = RunCli(folder, book + " -o -");
        ASSERT_EQ(piped.status, 0) << c.paper << ": " << piped.err;
        EXPECT_EQ(piped.err, "") << c.paper;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole PDFs. Both sides
        // go through Undated, as they come from separate runs.
        EXPECT_TRUE(cli_test::Undated(piped.out) == cli_test::Undated(bytes)) << c.paper;
    }
}

// The other papers keep the files they always had, with no boxes but the
// page's size.
TEST(CliBook, OtherPapersSetNoTrimBox) {
    // "book" belongs here although its pages are bled: its larger page size is the only trace of
    // that.
    for (const char* paper : {"a4", "letter", "book"}) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 2 --book 2 --paper " + paper);
        ASSERT_EQ(run.status, 0) << paper << ": " << run.err;
        const std::string bytes = cli_test::Slurp(folder.File("maze-book.pdf"));
        EXPECT_EQ(Occurrences(bytes, "/TrimBox"), 0u) << paper;
        EXPECT_EQ(Occurrences(bytes, "/BleedBox"), 0u) << paper;
        // An update appended to a finished PDF brings a startxref of its own, so a single one
        // means that nothing was added after the end.
        EXPECT_EQ(Occurrences(bytes, "startxref"), 1u) << paper;
    }
}

// The warnings are the whole of standard error, newline included, and an empty string means that
// the run must say nothing.
struct WarningCase {
    const char* arguments;
    const char* warnings;  // what standard error says
};

// The first two cases differ only in --answers, which shows that the warning depends on it and not
// on the colour.
const WarningCase kWarnings[] = {
    {"--book 1 --answers --solution-color 0000FF", ""},
    {"--book 1 --solution-color 0000FF", "halvek-cli: warning: --solution-color is unused without --answers\n"},
    {"--book 1 --depth 8", "halvek-cli: warning: --depth applies to bmp and png files only, and none is written\n"},
};

// A warning leaves the status at 0: the option is ignored and the book is still made.
TEST(CliBook, WarnsOfOptionsThatDoNothing) {
    for (const WarningCase& c : kWarnings) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 2 " + c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.err, c.warnings) << c.arguments;
    }
}

TEST(CliBook, GoesToStandardOutputWhenAsked) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 2 --book 2 -o -");
    ASSERT_EQ(run.status, 0) << run.err;
    // Every PDF begins with these five bytes, so a message printed ahead of the book would fail
    // here.
    EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(CliBook, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    testing_support::TempFolder folder;
    // The folder is new and has no "missing" in it, so the file cannot be opened. That is status
    // 1, unlike the 2 for refused arguments.
    const CliRun run = RunCli(folder, std::string(kSmall) + " --seed 2 --book 2 -o missing/b.pdf");
    EXPECT_EQ(run.status, 1);
    // Only the beginning is fixed, as the reason after the colon may differ between systems; rfind
    // from position 0 gives 0 just when the text starts this way.
    EXPECT_EQ(run.err.rfind("halvek-cli: cannot write 'missing/b.pdf': ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_TRUE(FilesIn(folder).empty());
}

} // namespace
