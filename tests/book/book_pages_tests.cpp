#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "book/book.h"
#include "book/book_pages.h"
#include "shape/shape_doors.h"
#include "shape/shaped_maze.h"
#include "tests/book/book_fixture.h"

namespace {

using book_test::IsDark;
using book_test::IsRed;

constexpr double kPixelsPerPoint = 3;

// Ink at `pixel` or next to it: curves and thin lines land a pixel either way.
bool InkNear(const QImage& image, const QPoint& pixel) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsDark(image.pixel(pixel + QPoint(dx, dy)))) return true;
    return false;
}

QPoint PixelOf(const book::MazePlacement& placement, const shape::Point& point) {
    const QPointF page = placement.origin + QPointF(point.x + 0.5, point.y + 0.5) * placement.scale;
    return (page * kPixelsPerPoint).toPoint();
}

struct ShapeCase {
    const char* name;
    shape::ShapeKind kind;
};

const ShapeCase kShapes[] = {
    {"square grid", shape::ShapeKind::Rect},
    {"hexagons", shape::ShapeKind::Hex},
    {"triangles", shape::ShapeKind::Triangle},
    {"circle", shape::ShapeKind::Circle},
};

// The mazes' pages show no solution; the answers' show each one in red.
TEST(BookPages, OnlyAnswerPagesShowTheSolution) {
    for (const ShapeCase& c : kShapes) {
        book::BookRecipe options = book_test::SmallBook(4, 2);
        options.maze.kind = c.kind;
        options.answers = true;
        const book::BookResult made = book::MakeBook(options);
        ASSERT_TRUE(made.pages) << c.name << ": " << made.error;
        ASSERT_EQ(made.pages->PageCount(), 3) << c.name;
        for (int page = 0; page < 2; ++page) {
            const QImage image = book_test::RenderPage(*made.pages, page, 1.5);
            EXPECT_EQ(book_test::CountPixels(image, IsRed), 0) << c.name << ", page " << page + 1;
            EXPECT_GT(book_test::CountPixels(image, IsDark), 1000) << c.name << ": the walls are drawn";
        }
        const QImage answers = book_test::RenderPage(*made.pages, 2, 1.5);
        EXPECT_GT(book_test::CountPixels(answers, IsRed), 400) << c.name;
    }
}

TEST(BookPages, MazesTakeTheSeedsInTurn) {
    const book::BookResult made = book::MakeBook(book_test::SmallBook(5, 2));
    ASSERT_TRUE(made.pages) << made.error;
    const book::BookPages& pages = book_test::PagesOf(made);
    std::vector<std::pair<int, std::uint32_t>> seen;
    for (int page = 0; page < pages.PageCount(); ++page)
        for (const book::MazePlacement& placement : pages.Placements(page)) seen.emplace_back(placement.number, placement.seed);
    const std::vector<std::pair<int, std::uint32_t>> expected{{1, 4100}, {2, 4101}, {3, 4102}, {4, 4103}, {5, 4104}};
    EXPECT_EQ(seen, expected);

    // Past the largest seed they go round to 0, which the seed option takes.
    book::BookRecipe last = book_test::SmallBook(3, 4);
    last.maze.seed = 4294967295u;
    const book::BookResult round = book::MakeBook(last);
    ASSERT_TRUE(round.pages) << round.error;
    std::vector<std::uint32_t> seeds;
    for (const book::MazePlacement& placement : book_test::PagesOf(round).Placements(0)) seeds.push_back(placement.seed);
    EXPECT_EQ(seeds, (std::vector<std::uint32_t>{4294967295u, 0, 1}));
}

// Every wall between two cells stands on the page exactly where the maze of
// that seed, made on its own, has it closed: the page is that maze, on
// every shape.
TEST(BookPages, EachMazeIsTheMazeOfItsSeed) {
    for (const ShapeCase& c : kShapes) {
        book::BookRecipe options = book_test::SmallBook(4, 4);
        options.maze.kind = c.kind;
        options.maze.algorithm = maze::Algorithm::Prim;
        const book::BookResult made = book::MakeBook(options);
        ASSERT_TRUE(made.pages) << c.name << ": " << made.error;
        const book::BookPages& pages = book_test::PagesOf(made);
        const QImage image = book_test::RenderPage(pages, 0, kPixelsPerPoint);
        std::set<std::vector<bool>> different;
        for (const book::MazePlacement& placement : pages.Placements(0)) {
            shape::ShapedMazeRequest alone = options.maze;
            alone.seed = placement.seed;
            const shape::ShapedMazeResult single = shape::MakeShapedMaze(alone);
            ASSERT_TRUE(single.maze) << single.reason;
            const shape::MazeGraph& graph = *single.maze->graph;
            std::vector<bool> walls;
            int wrong = 0;
            for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
                for (int side = 0; side < graph.SideCount(cell); ++side) {
                    if (graph.Neighbour(cell, side) == shape::MazeGraph::kOutside) continue;
                    const QPoint pixel = PixelOf(placement, shape::SideMiddle(graph.Side(cell, side)));
                    const bool standing = !single.maze->maze.IsOpen(cell, side);
                    if (InkNear(image, pixel) != standing && ++wrong <= 3)
                        ADD_FAILURE() << c.name << ", maze " << placement.number << ", cell " << cell << ", side "
                                      << side << (standing ? " stands" : " is open");
                    walls.push_back(standing);
                }
            }
            different.insert(walls);
        }
        EXPECT_EQ(different.size(), 4u) << c.name << ": four seeds, four mazes";
    }
}

// Where an arrow's ink runs straight out of a door at `gap` (`outward` -1
// up, 1 down), in pixels from the gap, and where it is widest across.
struct ArrowInk {
    int first = -1;
    int last = -1;
    int widest = -1;
};

int InkWidthAcross(const QImage& image, const QPoint& at) {
    if (!IsDark(image.pixel(at))) return 0;
    int width = 1;
    for (int dx = 1; IsDark(image.pixel(at + QPoint(dx, 0))); ++dx) ++width;
    for (int dx = -1; IsDark(image.pixel(at + QPoint(dx, 0))); --dx) ++width;
    return width;
}

ArrowInk InkAlong(const QImage& image, const QPoint& gap, int outward) {
    ArrowInk ink;
    int most = 0;
    for (int step = 1; step <= int(24 * kPixelsPerPoint); ++step) {
        const int width = InkWidthAcross(image, gap + QPoint(0, outward * step));
        if (width == 0) continue;
        if (ink.first < 0) ink.first = step;
        ink.last = step;
        if (width > most) {
            most = width;
            ink.widest = step;
        }
    }
    return ink;
}

// On the square grid a book opens the top of the first column and the
// bottom of the last, and points arrows into the one and out of the other.
TEST(BookPages, ArrowsShowTheEntranceAndTheExit) {
    const book::BookResult made = book::MakeBook(book_test::SmallBook(1, 1));
    ASSERT_TRUE(made.pages) << made.error;
    const book::BookPages& pages = book_test::PagesOf(made);
    const QImage image = book_test::RenderPage(pages, 0, kPixelsPerPoint);
    const book::MazePlacement placement = pages.Placements(0).front();
    shape::ShapedMazeRequest alone = book_test::SmallBook().maze;
    alone.seed = placement.seed;
    alone.solution = true;
    alone.entrance = "top:0";
    alone.exit = "bottom:9";
    const shape::ShapedMazeResult single = shape::MakeShapedMaze(alone);
    ASSERT_TRUE(single.maze);
    const auto& doors = single.maze->doors;
    ASSERT_EQ(doors.size(), 2u);
    const shape::MazeGraph& graph = *single.maze->graph;
    for (std::size_t i = 0; i < 2; ++i) {
        const QPoint gap = PixelOf(placement, shape::SideMiddle(graph.Side(doors[i].cell, doors[i].side)));
        EXPECT_FALSE(IsDark(image.pixel(gap))) << "door " << i << " is open";
        const int outward = i == 0 ? -1 : 1;  // the entrance at the top, the exit at the bottom
        // Along the arrow's shaft, a few points beyond the wall.
        int dark = 0;
        for (int step = 3; step <= 8; ++step)
            dark += IsDark(image.pixel(gap + QPoint(0, outward * int(step * kPixelsPerPoint)))) ? 1 : 0;
        EXPECT_GE(dark, 4) << "door " << i << " has its arrow";
        // Nothing at the same height beside it.
        EXPECT_FALSE(IsDark(image.pixel(gap + QPoint(int(20 * kPixelsPerPoint), outward * int(5 * kPixelsPerPoint)))));
        // The head, the widest ink across the arrow, lies at the end it
        // points to: by the wall for the way in, away from it for the way out.
        const ArrowInk ink = InkAlong(image, gap, outward);
        ASSERT_GT(ink.last, ink.first) << "door " << i;
        const bool headByTheWall = ink.widest < (ink.first + ink.last) / 2;
        EXPECT_EQ(headByTheWall, i == 0) << "door " << i << ": ink from " << ink.first << " to " << ink.last
                                         << " pixels out, widest at " << ink.widest;
    }
}

// A title or a command too long for the line is made smaller, not run off
// the page: no ink left of the left margin or right of the right one.
TEST(BookPages, LongWordsStayInsideTheMargins) {
    book::BookRecipe options = book_test::SmallBook(2, 2);
    options.title = QString(QStringLiteral("A very long title for a book of mazes ")).repeated(4).toStdString();
    options.remakeArguments = "--mask-text '" + std::string(300, 'x') + "'";
    const book::BookResult made = book::MakeBook(options);
    ASSERT_TRUE(made.pages) << made.error;
    const QImage image = book_test::RenderPage(*made.pages, 0, 1);
    const QRectF printable = made.pages->PageLayout(0).paintRect(QPageLayout::Point);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDark(image.pixel(x, y)) && (x < printable.left() - 1 || x > printable.right() + 1)) ++outside;
    EXPECT_EQ(outside, 0);
}

TEST(BookPages, StopsWhenAsked) {
    const book::BookResult made = book::MakeBook(book_test::SmallBook(4, 4));
    ASSERT_TRUE(made.pages);
    testing_support::GuiApplication();
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    int asked = 0;
    EXPECT_FALSE(made.pages->PaintPage(painter, 0, 1, [&asked] { return ++asked < 2; }));
    EXPECT_EQ(asked, 2);
}

TEST(BookPages, AMazeTooBigForTheWallsIsRefusedUpFront) {
    book::BookRecipe options = book_test::SmallBook(1, 1);
    options.maze.parameters.m_nCols = 1 << 20;
    options.maze.parameters.m_nRows = 1 << 20;
    const book::BookResult made = book::MakeBook(options);
    EXPECT_FALSE(made.pages);
    EXPECT_FALSE(made.error.empty());
}

} // namespace
