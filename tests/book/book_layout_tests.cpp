/*
 * Checks how a book is laid out before its drawing matters: page counts, refused recipes, paper
 * sizes and margins, trim boxes, wall thickness, and the arrangement of mazes on a page. Most
 * tests walk a table of cases and name the failing one in the message. The page-count, refusal and
 * fixed-corridor tests go through book::MakeBook with a recipe from SmallBook, while the others
 * call the layout functions directly. Lengths on the page are in points, 72 to the inch, and page
 * indexes start at 0, so index 0 is page 1.
 */
#include <gtest/gtest.h>

#include <QPageLayout>

#include "book/book.h"
#include "book/book_layout.h"
#include "book/book_pages.h"
#include "tests/book/book_fixture.h"

namespace {

using book::Paper;

struct CountCase {
    int count;
    int perPage;
    bool answers;
    int pages;
};

// ⌈count / perPage⌉ pages of mazes, then ⌈count / 4⌉ of answers.
const CountCase kCountCases[] = {
    {1, 1, false, 1},  {1, 1, true, 2},    {7, 1, false, 7},  {7, 2, false, 4},  {8, 2, true, 6},
    {9, 4, false, 3},  {9, 4, true, 6},    {12, 6, false, 2}, {13, 6, true, 7},  {1000, 4, true, 500},
    {100000, 6, false, 16667},
};

// The two parts round up separately: 13 mazes at 6 a page with answers take 3 + 4 = 7 pages. The
// largest count, 100000, is accepted here, and one more is refused in the table below.
TEST(BookPageCount, IsMazePagesThenAnswerPages) {
    for (const CountCase& c : kCountCases) {
        book::BookRecipe options = book_test::SmallBook(c.count, c.perPage);
        options.answers = c.answers;
        const book::BookResult made = book::MakeBook(options);
        ASSERT_TRUE(made.pages) << made.error;
        EXPECT_EQ(made.pages->PageCount(), c.pages) << c.count << " mazes, " << c.perPage << " a page";
    }
}

struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(book::BookRecipe&);
    const char* says;
};

const RefusalCase kRefusals[] = {
    {"no mazes", [](book::BookRecipe& o) { o.count = 0; }, "1 to 100000 mazes, not 0"},
    {"too many mazes", [](book::BookRecipe& o) { o.count = 100001; }, "not 100001"},
    {"three a page", [](book::BookRecipe& o) { o.perPage = 3; }, "1, 2, 4 or 6 mazes, not 3"},
    {"no corridor", [](book::BookRecipe& o) { o.cellMillimetres = 0.0; }, "more than 0 mm"},
    {"corridors too wide for the page",
     [](book::BookRecipe& o) { o.cellMillimetres = 30.0; }, "mazes with 30 mm corridors are"},
    {"a door off the grid", [](book::BookRecipe& o) { o.maze.entrance = "top:99"; }, "top:99"},
    {"a row algorithm on hexagons",
     [](book::BookRecipe& o) {
         o.maze.kind = shape::ShapeKind::Hex;
         o.maze.algorithm = maze::Algorithm::Eller;
     },
     "square grids"},
    {"no cells", [](book::BookRecipe& o) { o.maze.parameters.m_nCols = 0; }, ""},
    {"answers with no room for the solution",
     [](book::BookRecipe& o) {
         o.answers = true;
         o.maze.parameters.m_nWidth = 20;  // cells 2 pixels wide
     },
     "no room inside their walls for the answers' solution"},
};

TEST(MakeBook, RefusesWhatMakesNoBook) {
    for (const RefusalCase& c : kRefusals) {
        // A fresh recipe for each case, so that one case's change cannot cause the refusal
        // expected of the next.
        book::BookRecipe options = book_test::SmallBook();
        c.change(options);
        const book::BookResult made = book::MakeBook(options);
        EXPECT_FALSE(made.pages) << c.name;
        EXPECT_FALSE(made.error.empty()) << c.name;
        // `says` is only a part of the message, which leaves the rest of the wording free to
        // change.
        EXPECT_NE(made.error.find(c.says), std::string::npos) << c.name << ": " << made.error;
        EXPECT_EQ(made.error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

struct PaperCase {
    Paper paper;
    QSizeF points;
};

// Sizes are the paper's inches times 72, or millimetres times 72 / 25.4: A4's 210 mm give 595.276.
// The bled book is 612 + 2 × 9 = 630 wide and 792 + 2 × 9 = 810 high.
const PaperCase kPapers[] = {
    {Paper::A4, {595.276, 841.89}},
    {Paper::Letter, {612, 792}},
    {Paper::Book, {630, 810}},  // 8.5 × 11 in and a 0.125 in bleed on every side
    {Paper::Trim6x9, {432, 648}},
    {Paper::Trim8x10, {576, 720}},
    {Paper::Trim8_5x11, {612, 792}},
};

TEST(PaperLayout, HasThePaperSizeAndMarginsWithinIt) {
    for (const PaperCase& c : kPapers) {
        const QPageLayout layout = book::PaperLayout(c.paper, 0);
        const QSizeF size = layout.fullRectPoints().size();
        // The tolerance admits a size rounded to whole points, such as 595 × 842 for A4.
        EXPECT_NEAR(size.width(), c.points.width(), 0.6);
        EXPECT_NEAR(size.height(), c.points.height(), 0.6);
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        EXPECT_GE(margins.top(), 36);
        EXPECT_GE(margins.left(), 36);
    }
}

struct BindingCase {
    Paper paper;
    double bleed;  // points
};

// The bled book and the trims for printing on demand are bound.
const BindingCase kBound[] = {{Paper::Book, 9}, {Paper::Trim6x9, 0}, {Paper::Trim8x10, 0}, {Paper::Trim8_5x11, 0}};

TEST(PaperLayout, BookPagesHaveTheWideMarginOnTheBindingSide) {
    // Odd pages are bound on the left and even ones on the right, so the wide margin changes sides
    // with the index. For the bled book, page 1 has 9 + 54 = 63 points on the left and 9 + 36 = 45
    // on the right, and page 2 has them swapped. Index 2 must match index 0, which shows that only
    // the parity counts.
    for (const auto& [paper, bleed] : kBound) {
        const QMarginsF odd = book::PaperLayout(paper, 0).margins(QPageLayout::Point);   // page 1
        const QMarginsF even = book::PaperLayout(paper, 1).margins(QPageLayout::Point);  // page 2
        // The bleed and 0.75 in inside, the bleed and 0.5 in outside.
        EXPECT_DOUBLE_EQ(odd.left(), bleed + 54);
        EXPECT_DOUBLE_EQ(odd.right(), bleed + 36);
        EXPECT_DOUBLE_EQ(even.left(), bleed + 36);
        EXPECT_DOUBLE_EQ(even.right(), bleed + 54);
        EXPECT_DOUBLE_EQ(odd.top(), bleed + 36);
        EXPECT_DOUBLE_EQ(even.bottom(), bleed + 36);
        const QMarginsF third = book::PaperLayout(paper, 2).margins(QPageLayout::Point);
        EXPECT_EQ(third, odd);
    }
}

// Only the trims for printing on demand say in the file where they are
// cut: the whole page, as they have no bleed. The others keep the files
// they always made.
TEST(TrimBox, IsTheWholePageOfTheTrimsForPrintingOnDemand) {
    for (const PaperCase& c : kPapers) {
        const std::optional<QRectF> trim = book::TrimBox(c.paper);
        if (!book::InfoOf(c.paper).boxed) {
            EXPECT_FALSE(trim) << book::InfoOf(c.paper).name;
            continue;
        }
        ASSERT_TRUE(trim) << book::InfoOf(c.paper).name;
        EXPECT_EQ(*trim, QRectF(QPointF(0, 0), c.points));
    }
    // The loop takes `boxed` from the code under test, so it would accept a paper that became
    // boxed by mistake along with its trim box. This line pins the three papers that must stay
    // without one.
    for (const Paper paper : {Paper::A4, Paper::Letter, Paper::Book}) EXPECT_FALSE(book::InfoOf(paper).boxed);
}

struct WallCase {
    double cellPoints;
    double wallPoints;
};

// A twelfth of the corridor within 0.5 .. 2 pt, and never over a third of it.
const WallCase kWalls[] = {{1.2, 0.4}, {1.5, 0.5}, {3, 0.5}, {6, 0.5}, {12, 1}, {18, 1.5}, {24, 2}, {60, 2}};

TEST(WallPoints, FollowTheCorridorWithinLimits) {
    for (const WallCase& c : kWalls) EXPECT_DOUBLE_EQ(book::WallPoints(c.cellPoints), c.wallPoints) << c.cellPoints;
}

struct OrientationCase {
    const char* name;
    Paper paper;
    int perPage;
    // Width and height in the picture's own units; the arrangement's `scale` turns them into
    // points.
    QSizeF picture;
    QPageLayout::Orientation expected;
    int columns;
};

const OrientationCase kOrientations[] = {
    {"one square maze stands upright", Paper::A4, 1, {430, 430}, QPageLayout::Portrait, 1},
    {"two square mazes side by side on a turned page", Paper::A4, 2, {430, 430}, QPageLayout::Landscape, 2},
    {"two tall mazes side by side upright", Paper::A4, 2, {330, 930}, QPageLayout::Portrait, 2},
    {"one wide maze on a turned page", Paper::Letter, 1, {930, 330}, QPageLayout::Landscape, 1},
    {"six square mazes upright in two columns", Paper::A4, 6, {430, 430}, QPageLayout::Portrait, 2},
    {"the book's paper is never turned", Paper::Book, 2, {430, 430}, QPageLayout::Portrait, 1},
    {"nor for a wide maze", Paper::Book, 1, {930, 330}, QPageLayout::Portrait, 1},
    {"nor a trim for printing on demand", Paper::Trim8x10, 1, {930, 330}, QPageLayout::Portrait, 1},
};

TEST(ChooseArrangement, ShowsTheMazesLargest) {
    for (const OrientationCase& c : kOrientations) {
        const auto chosen = book::ChooseArrangement(c.paper, c.perPage, c.picture, false, true);
        ASSERT_TRUE(chosen) << c.name;
        EXPECT_EQ(chosen->orientation, c.expected) << c.name;
        EXPECT_EQ(chosen->columns, c.columns) << c.name;
        EXPECT_EQ(chosen->columns * chosen->rows, c.perPage) << c.name;
        // No other way does better: the frames' places hold the picture no larger.
        const book::PageFrame frame = book::FrameOf(c.paper, 0, *chosen, c.perPage, false, true);
        // FrameOf has to get the same paper, count and flags as ChooseArrangement, or its places
        // would belong to another layout. The small allowance covers rounding where the picture
        // exactly fills a place.
        for (const QRectF& place : frame.places) {
            EXPECT_LE(c.picture.width() * chosen->scale, place.width() + 1e-6) << c.name;
            EXPECT_LE(c.picture.height() * chosen->scale, place.height() + 1e-6) << c.name;
        }
    }
}

TEST(ChooseArrangement, KeepsAFixedScaleOnAnUprightPageWhenItFits) {
    const QSizeF picture(430, 430);
    const auto fitted = book::ChooseArrangement(Paper::A4, 2, picture, false, true);
    ASSERT_TRUE(fitted);
    // Without a fixed scale the page is turned. This must hold for the upright result below to be
    // the effect of the fixed scale.
    ASSERT_EQ(fitted->orientation, QPageLayout::Landscape);
    // Small enough for an upright page too: it stays upright, at that scale.
    const auto fixed = book::ChooseArrangement(Paper::A4, 2, picture, false, true, 0.5);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->orientation, QPageLayout::Portrait);
    EXPECT_DOUBLE_EQ(fixed->scale, 0.5);
    // Larger than any place: nothing.
    EXPECT_FALSE(book::ChooseArrangement(Paper::A4, 2, picture, false, true, fitted->scale * 1.01));
}

TEST(BookPages, FixedCorridorsArePrintedThatWide) {
    book::BookRecipe options = book_test::SmallBook(2, 2);
    // 12 mm are 12 × 72 / 25.4 = 34.016 points. A cell is 400 / 10 = 40 picture pixels wide, so
    // the expected scale is about 0.8504 points a pixel, for both mazes on the page.
    options.cellMillimetres = 12.0;
    const book::BookResult made = book::MakeBook(options);
    ASSERT_TRUE(made.pages) << made.error;
    // Cells of 40 × 40 picture pixels.
    for (const book::MazePlacement& placement : book_test::PagesOf(made).Placements(0))
        EXPECT_NEAR(placement.scale * 40, 12 * 72 / 25.4, 1e-9);
}

} // namespace
