/*
 * Makes small books, writes them as PDFs into a temporary folder and checks what outside tools
 * read back. WriteBook turns a recipe into pages and the pages into a file; the tests then look at
 * the text, the fonts or the page sizes of that file. What is checked is thus the finished PDF,
 * not the page objects behind it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "book/book.h"
#include "platform/pages/write_pages_pdf.h"
#include "tests/book/book_fixture.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_folder.h"
#include "tests/support/pdf_info.h"

namespace {

using testing_support::CommandOutput;

bool WriteBook(const book::BookRecipe& options, const std::string& path) {
    // The application comes first because Qt needs one before fonts are used. The QFile is a
    // local, so it is closed on return, before a test runs a tool on the path.
    testing_support::GuiApplication();
    const book::BookResult made = book::MakeBook(options);
    if (!made.pages) return false;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    return platform::WritePagesPdf(*made.pages, file, QStringLiteral("Book"));
}

TEST(BookPdf, HoldsTheTitleLabelsPageNumbersAndSeedsInEmbeddedFonts) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("book.pdf");
    book::BookRecipe options = book_test::SmallBook(5, 2);
    options.title = "Spring mazes 春天的迷宫";
    options.answers = true;
    // Entrance, exit and seed are not in this string, so the line expected for Maze 5 shows that
    // the book adds them.
    options.remakeArguments = "--cols 10 --rows 8 --width 400 --height 320";
    ASSERT_TRUE(WriteBook(options, pdf));

    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    for (const char* expected :
         {"Spring mazes", "春天的迷宫", "Name:", "Date:", "Maze 1", "Maze 5", "Answer 1", "Answer 5", "Page 1",
          "Page 3", "Page 5", "Maze 5: halvek-cli --cols 10 --rows 8 --width 400 --height 320 --entrance top:0 --exit bottom:9 --seed 4104"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    EXPECT_EQ(text.find("Page 6"), std::string::npos);

    // Every font is embedded, so the book prints as it shows anywhere.
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
    std::size_t rows = 0;
    // `at` stands on the newline before a row, starting with the one that ends the dashed rule
    // under the headings. A last row without a newline still works, as substr cuts an overlong
    // length.
    for (std::size_t at = fonts.find("\n", fonts.find("----")); at != std::string::npos && at + 1 < fonts.size();
         at = fonts.find('\n', at + 1)) {
        const std::string row = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
        if (row.empty()) continue;
        ++rows;
        EXPECT_NE(row.find(" yes "), std::string::npos) << row;
    }
    // Without the dashed rule, as when the tool gives no output, the loop runs zero times; this
    // keeps that from passing.
    EXPECT_GT(rows, 0u) << fonts;
}

TEST(BookPdf, ALongTitleIsPrintedWhole) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("book.pdf");
    book::BookRecipe options = book_test::SmallBook(1, 1);
    options.title = "Mazes for the second class of the Riverside primary school, spring term, weeks one to "
                    "twelve 河边小学二年级春季学期迷宫练习";
    ASSERT_TRUE(WriteBook(options, pdf));
    std::string text = CommandOutput("pdftotext '" + pdf + "' -");
    // The title may wrap, and a line break inside it would defeat the search.
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("Riverside primary school, spring term, weeks one to twelve 河边小学二年级春季学期迷宫练习"),
              std::string::npos)
        << text;
}

TEST(BookPdf, BookPaperIsBledOnEveryPage) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("book.pdf");
    book::BookRecipe options = book_test::SmallBook(2, 2);
    options.paper = book::Paper::Book;
    options.answers = true;
    ASSERT_TRUE(WriteBook(options, pdf));
    EXPECT_EQ(testing_support::PdfPageSizes(pdf, 2), (std::vector<std::string>{"630 x 810", "630 x 810"}));
}

TEST(BookPdf, TurnsPagesThatShowTheMazesLarger) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("book.pdf");
    book::BookRecipe options = book_test::SmallBook(3, 2);
    options.maze.parameters.m_nWidth = options.maze.parameters.m_nHeight = 400;
    ASSERT_TRUE(WriteBook(options, pdf));
    // Two square mazes side by side on a turned A4 page; answers not asked.
    EXPECT_EQ(testing_support::PdfPageSizes(pdf, 2), (std::vector<std::string>{"842 x 595", "842 x 595"}));
}

} // namespace
