/*
 * Runs the built program through the shell, each time in a temporary folder, and checks the PDF
 * posters it leaves there. RunCli gives the exit status and error text, FilesIn shows what was
 * written, and the command line tools pdfseparate and pdftotext take the PDF apart for a closer
 * look. The checks go from refused arguments through page count and labels to file sizes and,
 * last, the walls drawn on each page. Only the refusals are tested when HALVEK_VECTOR_FORMATS is
 * off, since the other tests need a PDF.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

#if HALVEK_VECTOR_FORMATS
#include "maze/carve_maze.h"
#include "maze/solution_path.h"
#include "render/poster_pages.h"
#include "tests/support/pdf_page_walls.h"
#include "tests/support/pdf_info.h"
#endif

namespace {

using cli_test::CliRun;
using cli_test::FilesIn;
using cli_test::RunCli;
using cli_test::Slurp;

// Bad posters are refused before any work, in one line naming --poster,
// with status 2 and nothing written.
TEST(CliPoster, BadPostersAreRefused) {
    // The second string is only the start of the message, after the program's name. Both 0 and 51
    // are tried in each direction, so the limits hold for columns and rows alike. The quotes in
    // 'two by two' are for the shell, which then passes one argument. The last row has --format
    // json beat the name p.pdf, so the explicit format is the one refused.
    const std::pair<std::string, std::string> cases[] = {
        {"--poster 3", "--poster must be CxR"},
        {"--poster 0x2", "--poster must be CxR"},
        {"--poster 2x0", "--poster must be CxR"},
        {"--poster 51x1", "--poster must be CxR"},
        {"--poster 1x51", "--poster must be CxR"},
        {"--poster -1x2", "--poster must be CxR"},
        {"--poster 2x2x2", "--poster must be CxR"},
        {"--poster 'two by two'", "--poster must be CxR"},
        {"--poster x2", "--poster must be CxR"},
        {"--poster 2x", "--poster must be CxR"},
        {"--poster", "--poster needs a value"},
        {"--poster 2x2 --format png", "--poster writes pdf only, not png"},
        {"--poster 2x2 --output p.svg", "--poster writes pdf only, not svg"},
        {"--poster 2x2 --output p.bmp", "--poster writes pdf only, not bmp"},
        {"--poster 2x2 --format json --output p.pdf", "--poster writes pdf only, not json"},
    };
    for (const auto& [arguments, message] : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.err, testing::StartsWith("halvek-cli: " + message)) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        // RunCli deletes its own capture files before it returns, so anything found here was left
        // by the program.
        EXPECT_TRUE(FilesIn(folder).empty()) << arguments;
    }
}

#if HALVEK_VECTOR_FORMATS

struct PosterCase {
    std::string arguments;
    std::string file;
    int columns, rows;
};

// A poster has a page for each place of its grid, read across then down,
// each saying which it is in its margin.
TEST(CliPoster, WritesEveryPageLabelled) {
    // The file column also pins the naming: without --output the poster is maze-poster.pdf, and
    // tall.poster keeps its name because --format pdf settles the format. 2X3 shows that a capital
    // X is accepted.
    const PosterCase cases[] = {
        {"--poster 2x2", "maze-poster.pdf", 2, 2},
        {"--poster 3x1 --output wide.pdf --solution --entrance left:0 --exit right:99", "wide.pdf", 3, 1},
        {"--poster 1x2 --format pdf --output tall.poster", "tall.poster", 1, 2},
        {"--poster 2X3 --shape hex --cols 30 --rows 20 --solution", "maze-poster.pdf", 2, 3},
        {"--poster 2x1 --shape circle --rows 8 --wall 3", "maze-poster.pdf", 2, 1},
    };
    for (const PosterCase& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, c.arguments + " --seed 5");
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        // Warnings would land here too, so these lines must be accepted without any remark.
        EXPECT_EQ(run.err, "") << c.arguments;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.file}) << c.arguments;
        const std::string pdf = folder.File(c.file);
        EXPECT_TRUE(Slurp(pdf).starts_with("%PDF-")) << c.arguments;
        ASSERT_EQ(testing_support::PdfPageCount(pdf), c.columns * c.rows) << c.arguments;
        for (int page = 1; page <= c.columns * c.rows; ++page) {
            const std::string text =
                testing_support::CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
            // Pages count from 1, so one is taken off before dividing. With 2 columns, page 5
            // gives 4 / 2 + 1 = row 3 and 4 % 2 + 1 = column 1.
            const std::string label = "row " + std::to_string((page - 1) / c.columns + 1) + ", column " +
                                      std::to_string((page - 1) % c.columns + 1);
            EXPECT_THAT(text, testing::HasSubstr(label)) << c.arguments << ", page " << page;
        }
    }
}

// Each page of a big maze's poster holds about its own share of the
// lines: split out on its own, a page of four by four is a small part of
// the same maze on a poster of one page. The maze has the poster's
// proportions, so every page holds some of it.
TEST(CliPoster, EachPageHoldsOnlyItsPart) {
    testing_support::TempFolder folder;
    const std::string maze = "--cols 500 --rows 740 --width 1500 --height 2220 --seed 3 --solution";
    ASSERT_EQ(RunCli(folder, maze + " --poster 1x1 --output one.pdf").status, 0);
    ASSERT_EQ(RunCli(folder, maze + " --poster 4x4 --output many.pdf").status, 0);
    ASSERT_EQ(testing_support::PdfPageCount(folder.File("many.pdf")), 16);
    // The single page is split out as well, so both sides of the comparison have been through the
    // same tool. pdfseparate puts the page number in place of %d, which gives one-1.pdf.
    ASSERT_EQ(std::system(("pdfseparate '" + folder.File("one.pdf") + "' '" + folder.File("one-%d.pdf") + "'").c_str()), 0);
    ASSERT_EQ(std::system(("pdfseparate '" + folder.File("many.pdf") + "' '" + folder.File("page-%d.pdf") + "'").c_str()), 0);
    const auto whole = std::filesystem::file_size(folder.path() / "one-1.pdf");
    std::uintmax_t all = 0;
    for (int page = 1; page <= 16; ++page) {
        const auto size = std::filesystem::file_size(folder.path() / ("page-" + std::to_string(page) + ".pdf"));
        // An even share would be a sixteenth; an eighth leaves room for uneven pages and for what
        // every PDF carries besides lines. A page that held the whole maze and merely clipped it
        // would be about as big as the single page and fail.
        EXPECT_LT(size, whole / 8) << "page " << page;
        all += size;
    }
    EXPECT_LT(all, whole * 3 / 2);
}

// Here columns and rows count the poster's pages; the maze's own cells are in parameters.
struct WallsCase {
    maze::MazeParameters parameters;
    std::uint32_t seed;
    maze::Doors doors;
    int columns, rows;
};

// Drawn by poppler, every page shows ink exactly where the maze has a
// wall, at the middle of each cell side the page's printable area shows,
// the page's place worked out from the poster's own layout.
TEST(CliPoster, PagesShowTheMazesWalls) {
    using maze::Door;
    using maze::Side;
    const WallsCase cases[] = {
        {{720, 540, 24, 18}, 8, {Door{Side::Top, 2}, Door{Side::Bottom, 20}}, 2, 2},
        {{1500, 300, 50, 10}, 9, {Door{Side::Left, 0}, Door{Side::Right, 9}}, 3, 1},
    };
    for (const WallsCase& c : cases) {
        const auto& p = c.parameters;
        // The command is spelled from the same case that carves the maze below, so the two cannot
        // drift apart.
        const std::string arguments = "--width " + std::to_string(p.m_nWidth) + " --height " +
                                      std::to_string(p.m_nHeight) + " --cols " + std::to_string(p.m_nCols) +
                                      " --rows " + std::to_string(p.m_nRows) + " --seed " + std::to_string(c.seed) +
                                      " --entrance " + std::string(maze::NameOf(c.doors.entrance->side)) + ":" +
                                      std::to_string(c.doors.entrance->index) + " --exit " +
                                      std::string(maze::NameOf(c.doors.exit->side)) + ":" +
                                      std::to_string(c.doors.exit->index) + " --solution --poster " +
                                      std::to_string(c.columns) + "x" + std::to_string(c.rows);
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, arguments);
        ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;

        // Carves the maze a second time in the test itself. This relies on the same size and seed
        // giving the same maze as the program's default algorithm; a different one would show up
        // as disagreeing walls.
        const maze::CarveOutcome carved = maze::Carve(p.m_nCols, p.m_nRows, c.seed);
        ASSERT_EQ(carved.result, maze::CarveResult::Done);
        render::PosterMaze poster;
        poster.picture = render::PictureOf(render::MazeScene{&*carved.maze, p, {c.doors, {}}});
        const auto pages = render::PosterPages::Make(poster, render::PosterOptions{c.columns, c.rows});
        ASSERT_TRUE(pages);
        // Drawn in by 3 on each side, so that points right at the edge of the printable area,
        // where a line may be cut, are not judged.
        const QRectF inside = pages->Printable().adjusted(3, 3, -3, -3);
        for (int i = 0; i < c.columns * c.rows; ++i) {
            const std::string single = folder.File("page-" + std::to_string(i + 1) + ".pdf");
            ASSERT_EQ(std::system(("pdfseparate -f " + std::to_string(i + 1) + " -l " + std::to_string(i + 1) + " '" +
                                   folder.File("maze-poster.pdf") + "' '" + single + "'")
                                      .c_str()),
                      0);
            const testing_support::PageImage image =
                testing_support::RenderPdfPage(single, folder.File("page-" + std::to_string(i + 1)), 60);
            // PictureToPage counts pages from 0, the PDF tools from 1. Only the shift and the
            // horizontal scale are passed on below, so the check holds for a transform that scales
            // both ways alike and does not rotate.
            const QTransform toPage = pages->PictureToPage(i);
            int sampled = 0;
            EXPECT_EQ(testing_support::WallsDisagreeing(image, {toPage.dx(), toPage.dy(), toPage.m11()}, *carved.maze,
                                                        p, c.doors,
                                                        [&](double x, double y) { return inside.contains(x, y); },
                                                        &sampled),
                      0)
                << arguments << ", page " << i + 1;
            // Zero disagreements would mean nothing if no point had been looked at. The bar is
            // half the average number of cells per page: 24 x 18 cells on 4 pages must give more
            // than 432 / 8 = 54 samples.
            EXPECT_GT(sampled, p.m_nCols * p.m_nRows / (2 * c.columns * c.rows)) << arguments << ", page " << i + 1;
        }
    }
}

#endif

} // namespace
