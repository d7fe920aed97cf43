/*
 * Checks a maze cut into a grid of poster pages: how pages are turned and tiled, what each one
 * draws, and how neighbours join. A scene becomes a picture, PosterPages::Make turns it into pages
 * or refuses with null, and PaintPage draws one page onto an image to look at pixels or into a
 * QPicture to measure how much was drawn. PictureToPage links picture units to points on a page,
 * so the tests can find where a wall should be or bring a page's part back to the picture. Tests
 * that paint call Application() first, while those on layout and refusals need no painting.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/poster_pages.h"
#include "shape/shape_drawing.h"
#include "shape/shaped_maze.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/pdf_page_walls.h"

namespace {

using maze::Door;
using maze::Side;
using render::PosterPages;
using testing_support::SceneCase;
using testing_support::SceneFixture;

// The labels are text, which needs Qt's fonts and so an application.
QGuiApplication& Application() {
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they must be
    // static and not locals of one call.
    static int argc = 1;
    static char name[] = "poster-tests";
    static char* argv[] = {name, nullptr};
    // Has to be set before the application is built, which is when the platform is chosen.
    // Offscreen needs no display; a platform already set in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A process can have just one application object, so the first call makes it and later calls
    // return it. It is never deleted, which keeps it out of the teardown of statics at exit.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return *application;
}

std::string TestName(const char* text) {
    // Test names may hold only letters, digits and underscores: "no columns" becomes "no_columns".
    // Names in one table must still differ after this change. The cast is needed because isalnum
    // is undefined for negative characters.
    std::string name = text;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

std::unique_ptr<PosterPages> GridPoster(const render::MazeScene& scene, int columns, int rows) {
    render::PosterMaze maze;
    // The picture is the only thing set; other settings of the maze keep their defaults. Callers
    // must test the result, which is null when the grid is refused.
    maze.picture = render::PictureOf(scene);
    return PosterPages::Make(maze, render::PosterOptions{columns, rows});
}

// Page `index` painted on white at `dpi`, as a printer would take it.
QImage PageImage(const PosterPages& pages, int index, double dpi) {
    // Page sizes are in points, so 72 points at 144 dpi make 144 pixels. Rounding up keeps a last,
    // partly covered pixel inside the image.
    const QSizeF size = pages.PageLayout(index).fullRect(QPageLayout::Point).size();
    QImage image(int(std::ceil(size.width() * dpi / 72)), int(std::ceil(size.height() * dpi / 72)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // From here the painter works in points, and PaintPage is told separately how many pixels one
    // point makes.
    painter.scale(dpi / 72, dpi / 72);
    // An ASSERT cannot stand here, as it returns without a value and this function has to return
    // an image.
    EXPECT_TRUE(pages.PaintPage(painter, index, dpi / 72));
    return image;
}

testing_support::PageImage AsPageImage(const QImage& image, double dpi) {
    // Repacks the pixels as rows of red, green and blue bytes, so that the wall check written for
    // rendered PDF pages also serves for painted ones.
    testing_support::PageImage page;
    page.dpi = dpi;
    page.width = image.width();
    page.height = image.height();
    page.rgb.reserve(std::size_t(page.width) * page.height * 3);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            page.rgb.insert(page.rgb.end(), {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))});
        }
    return page;
}

// ---------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    int columns, rows;
    maze::MazeParameters parameters;
    QPageLayout::Orientation expected;
};

// The larger scale wins. Three upright pages in a row are one long side high and three turned ones
// only a short side, so a square maze gains from upright; three down is the reverse. Four by four
// is equally good both ways, and upright is expected then.
const LayoutCase kLayoutCases[] = {
    {"one page, wide maze", 1, 1, {1200, 600, 40, 20}, QPageLayout::Landscape},
    {"one page, tall maze", 1, 1, {600, 1200, 20, 40}, QPageLayout::Portrait},
    {"three across, square maze: upright pages are taller", 3, 1, {900, 900, 30, 30}, QPageLayout::Portrait},
    {"three down, square maze: turned pages are wider", 1, 3, {900, 900, 30, 30}, QPageLayout::Landscape},
    {"four by four, square maze", 4, 4, {900, 900, 30, 30}, QPageLayout::Portrait},
    {"fifty by one, long maze", 50, 1, {9000, 300, 300, 10}, QPageLayout::Portrait},
};

class PosterLayout : public testing::TestWithParam<LayoutCase> {};

// Every page is there, all turned alike, the way the poster shows the maze
// larger; and the parts to keep tile the picture exactly, cut edge to edge.
TEST_P(PosterLayout, PagesTurnTheLargerWayAndTheirKeptPartsTileThePicture) {
    const LayoutCase& c = GetParam();
    const SceneFixture fixture(SceneCase{c.parameters, 3, {}, false});
    const auto pages = GridPoster(fixture.scene, c.columns, c.rows);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->PageCount(), c.columns * c.rows);
    // Tiling is shown by three checks together: each kept part lies within the picture, neighbours
    // meet edge to edge, and the areas add up to the whole.
    double keptArea = 0;
    const QSizeF picture = render::PictureSize(c.parameters);
    for (int i = 0; i < pages->PageCount(); ++i) {
        EXPECT_EQ(pages->PageLayout(i).orientation(), c.expected) << "page " << i;
        // KeptPart is given in points on the page. Undoing the page's transform brings it into
        // picture units, where parts of different pages can be compared.
        const QRectF kept = pages->PictureToPage(i).inverted().mapRect(pages->KeptPart(i));
        keptArea += kept.width() * kept.height();
        // A page that keeps nothing adds no area and has no edge to compare. Empty neighbours are
        // passed over below for the same reason.
        if (kept.isEmpty()) continue;
        EXPECT_GE(kept.left(), -1e-6);
        EXPECT_GE(kept.top(), -1e-6);
        EXPECT_LE(kept.right(), picture.width() + 1e-6);
        EXPECT_LE(kept.bottom(), picture.height() + 1e-6);
        // Pages run row by row, so i + 1 is the next across and i + columns the one below. In a
        // grid of 3 columns, page 2 ends its row and must not be matched with page 3.
        const int column = i % c.columns;
        if (column + 1 < c.columns && !pages->KeptPart(i + 1).isEmpty()) {
            const QRectF next = pages->PictureToPage(i + 1).inverted().mapRect(pages->KeptPart(i + 1));
            EXPECT_NEAR(kept.right(), next.left(), 1e-6) << "page " << i << " and the next across";
        }
        if (i + c.columns < pages->PageCount() && !pages->KeptPart(i + c.columns).isEmpty()) {
            const QRectF below = pages->PictureToPage(i + c.columns).inverted().mapRect(pages->KeptPart(i + c.columns));
            EXPECT_NEAR(kept.bottom(), below.top(), 1e-6) << "page " << i << " and the one below";
        }
    }
    // The tolerance grows with the picture, as rounding does: an area of 1000000 may be off by 1.
    // A gap or a doubled strip between parts would show here.
    EXPECT_NEAR(keptArea, picture.width() * picture.height(), 1e-6 * picture.width() * picture.height());
}

INSTANTIATE_TEST_SUITE_P(Posters, PosterLayout, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return TestName(info.param.name); });

struct RefusalCase {
    const char* name;
    int columns, rows;
};

// Both sides must be from 1 to 50. The values here lie just outside that range, while fifty
// columns are accepted in the layout cases above.
const RefusalCase kRefusalCases[] = {
    {"no columns", 0, 2}, {"no rows", 2, 0}, {"negative", -1, 1}, {"too many columns", 51, 1}, {"too many rows", 1, 51},
};

class PosterRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(PosterRefusals, MakeNoPages) {
    const SceneFixture fixture(SceneCase{{300, 300, 10, 10}, 1, {}, false});
    EXPECT_EQ(GridPoster(fixture.scene, GetParam().columns, GetParam().rows), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sides, PosterRefusals, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return TestName(info.param.name); });

TEST(PosterPages, WithoutAMazeThereIsNoPoster) {
    // An empty PosterMaze has no picture to cut up, so even default options give null.
    EXPECT_EQ(PosterPages::Make(render::PosterMaze{}, render::PosterOptions{}), nullptr);
}

// ---------------------------------------------------------------------------

// A page of a big maze records only the lines near its part: far less
// than the whole maze painted once, and all pages together not much more.
TEST(PosterPages, EachPageHoldsOnlyItsOwnPart) {
    Application();
    const SceneFixture fixture(SceneCase{{4000, 4000, 400, 400}, 7, {Door{Side::Top, 0}, Door{Side::Bottom, 399}}, true});
    // A QPicture stores drawing commands, so its size in bytes measures how much was drawn,
    // whatever the resolution.
    QPicture whole;
    {
        // The painter must be gone before the size is read, since ending it is what completes the
        // recording. The pages below use the same inner block.
        QPainter painter(&whole);
        render::PaintFitted(painter, render::PictureOf(fixture.scene), QRectF(0, 0, 2000, 2000), 1);
    }
    const auto pages = GridPoster(fixture.scene, 4, 4);
    ASSERT_TRUE(pages);
    std::int64_t all = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
        QPicture page;
        {
            QPainter painter(&page);
            ASSERT_TRUE(pages->PaintPage(painter, i, 1));
        }
        // An even share would be a sixteenth. A sixth leaves room for the overlaps, labels and
        // marks but not for drawing the whole maze and clipping it.
        EXPECT_LT(page.size(), whole.size() / 6) << "page " << i;
        all += page.size();
    }
    // Stricter than the check above taken sixteen times, which would allow 16 / 6, or about 2.7
    // times the whole.
    EXPECT_LT(all, 2 * std::int64_t{whole.size()});
}

// The columns of `row` that hold ink.
std::vector<int> InkedColumns(const QImage& image, int row) {
    // The row must lie inside the image. Grey below 128 passes over faint edges and keeps the body
    // of a line.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 128) columns.push_back(x);
    return columns;
}

// The marks above and below an inner edge stand on the line it is cut
// along, the middle of the overlap, not at the edge of what was printed.
TEST(PosterPages, CutMarksStandOnTheCutLine) {
    Application();
    const SceneFixture fixture(SceneCase{{1200, 300, 40, 10}, 3, {}, false});
    const auto pages = GridPoster(fixture.scene, 2, 1);
    ASSERT_TRUE(pages);
    constexpr double kDpi = 144;
    const double overlap = render::kPosterOverlapMillimetres * 72 / 25.4;
    const QRectF printable = pages->Printable();
    // Page 1 is cut on its right, page 2 on its left.
    const double cuts[] = {printable.right() - overlap / 2, printable.left() + overlap / 2};
    // These are the wrong places for a mark, half an overlap away from the right ones. Testing
    // them too shows that the marks really moved in to the cut.
    const double edges[] = {printable.right(), printable.left()};
    for (int page = 0; page < 2; ++page) {
        const QImage image = PageImage(*pages, page, kDpi);
        // Half way along the marks, 1 + 2.5 mm off the printed area.
        const double off = 3.5 * 72 / 25.4;
        // Marks stand outside the printed area both above and below it, so each page is read along
        // two rows, 9.9 points off.
        for (const double y : {printable.top() - off, printable.bottom() + off}) {
            const std::vector<int> inked = InkedColumns(image, int(y * kDpi / 72));
            // Turns points into pixels and allows 2 of them either way, which is one point at this
            // resolution.
            const auto near = [&](double x) {
                return std::any_of(inked.begin(), inked.end(), [&](int column) { return std::abs(column - x * kDpi / 72) <= 2; });
            };
            EXPECT_TRUE(near(cuts[page])) << "page " << page + 1 << ", row at " << y << " pt";
            EXPECT_FALSE(near(edges[page])) << "page " << page + 1 << ", row at " << y << " pt";
        }
    }
}

TEST(PosterPages, StopsWhenAskedTo) {
    Application();
    // The maze must be big enough for painting to ask at least twice, or the count below would not
    // be reached.
    const SceneFixture fixture(SceneCase{{4000, 4000, 400, 400}, 7, {}, false});
    const auto pages = GridPoster(fixture.scene, 2, 2);
    ASSERT_TRUE(pages);
    QPicture page;
    QPainter painter(&page);
    int asked = 0;
    // The callback says to go on the first time and to stop the second. A count of exactly 2 shows
    // that the refusal is obeyed at once and not asked about again.
    EXPECT_FALSE(pages->PaintPage(painter, 0, 1, [&asked] { return ++asked < 2; }));
    EXPECT_EQ(asked, 2);
}

// ---------------------------------------------------------------------------

struct WallsCase {
    const char* name;
    SceneCase scene;
    int columns, rows;
};

// The cells are 30 units in each case, so what differs is the grid of pages, the shape of the maze
// and whether doors and a solution are drawn.
const WallsCase kWallsCases[] = {
    {"two by two, doors and solution", {{720, 540, 24, 18}, 5, {Door{Side::Left, 3}, Door{Side::Right, 14}}, true}, 2, 2},
    {"three across, a wide maze", {{1500, 300, 50, 10}, 9, {Door{Side::Top, 0}, Door{Side::Bottom, 49}}, true}, 3, 1},
    {"one by three, a tall maze, no marks", {{300, 1200, 10, 40}, 2, {}, false}, 1, 3},
};

class PosterWalls : public testing::TestWithParam<WallsCase> {};

// Where a page shows a cell side's middle inside its printable area, it
// shows ink exactly when that wall stands: each page is its part of the
// single picture, and no page leaves out a wall near its edges.
TEST_P(PosterWalls, EveryPageShowsTheWallsOfItsPart) {
    Application();
    const WallsCase& c = GetParam();
    const SceneFixture fixture(c.scene);
    const auto pages = GridPoster(fixture.scene, c.columns, c.rows);
    ASSERT_TRUE(pages);
    constexpr double kDpi = 60;
    // Drawing is clipped at the printable edge, where a line may be cut thin. Three points further
    // in, a wall shows in full.
    const QRectF inside = pages->Printable().adjusted(3, 3, -3, -3);
    // Finding no disagreement would also be the answer if nothing were looked at, so the sides
    // looked at are counted for each page and in all.
    int seen = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
        const testing_support::PageImage page = AsPageImage(PageImage(*pages, i, kDpi), kDpi);
        const QTransform toPage = pages->PictureToPage(i);
        // Reads the transform as an offset and one scale, which is enough only while it neither
        // turns the picture nor stretches one direction more than the other.
        const testing_support::Placement at{toPage.dx(), toPage.dy(), toPage.m11()};
        int sampled = 0;
        EXPECT_EQ(testing_support::WallsDisagreeing(page, at, *fixture.carved, c.scene.parameters, c.scene.doors,
                                                    [&](double x, double y) { return inside.contains(x, y); }, &sampled),
                  0)
            << "page " << i;
        seen += sampled;
        // Each page shows a good share of the maze's sides.
        const std::int64_t sides = 2 * std::int64_t{c.scene.parameters.m_nCols} * c.scene.parameters.m_nRows;
        // The 24 by 18 maze has about 2 * 24 * 18 = 864 sides, so each of its four pages has to
        // show more than 864 / 16 = 54.
        EXPECT_GT(sampled, sides / (4 * pages->PageCount())) << "page " << i;
    }
    // At least nine tenths of the sides must be met over all pages: more than 777 of 864. Sides in
    // an overlap count on each page that shows them.
    EXPECT_GT(seen, 2 * c.scene.parameters.m_nCols * c.scene.parameters.m_nRows * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Posters, PosterWalls, testing::ValuesIn(kWallsCases),
                         [](const testing::TestParamInfo<WallsCase>& info) { return TestName(info.param.name); });

// Whether a page pixel is ink of any colour.
bool Inked(const QImage& image, int x, int y) {
    // Goes by the darkest channel, so the red solution counts as ink along with the black walls. A
    // test by the brightest channel would see red as blank.
    const QRgb pixel = image.pixel(x, y);
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 200;
}

// Pixels inked on `from` in `strip` (its points) with no ink within a pixel
// on `to` at the same place of the poster, `shift` points along; and how
// many were inked.
std::pair<int, int> UnmatchedInk(const QImage& from, const QImage& to, const QRectF& strip, QPointF shift, double dpi) {
    int unmatched = 0, inked = 0;
    const double px = dpi / 72;
    for (int y = int(strip.top() * px); y < int(strip.bottom() * px); ++y)
        for (int x = int(strip.left() * px); x < int(strip.right() * px); ++x) {
            if (!Inked(from, x, y)) continue;
            ++inked;
            // Moves the pixel to the neighbour's place for it. At 100 dpi a shift of 500 points is
            // 694.4 pixels, so x = 700 is looked for at 5.6, rounded to 6.
            const int tx = int(std::lround(x - shift.x() * px)), ty = int(std::lround(y - shift.y() * px));
            bool found = false;
            // The shift is seldom a whole number of pixels, so a line can fall one aside; the
            // search ends at the first ink. The moved strip must stay a pixel inside the other
            // image.
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = Inked(to, tx + dx, ty + dy);
            if (!found) ++unmatched;
        }
    return {unmatched, inked};
}

// The strip two neighbouring pages share shows the same lines on both, so
// the pages can be laid over one another there.
TEST(PosterPages, NeighboursAgreeWhereTheyOverlap) {
    Application();
    const SceneFixture fixture(SceneCase{{720, 720, 36, 36}, 4, {Door{Side::Top, 0}, Door{Side::Bottom, 35}}, true});
    const auto pages = GridPoster(fixture.scene, 2, 2);
    ASSERT_TRUE(pages);
    constexpr double kDpi = 100;
    // In a two by two grid page 0 is the top left, 1 its neighbour across and 2 the one below.
    const QImage first = PageImage(*pages, 0, kDpi), across = PageImage(*pages, 1, kDpi), below = PageImage(*pages, 2, kDpi);
    const QRectF shown = pages->Printable();
    const double overlap = render::kPosterOverlapMillimetres * 72 / 25.4;
    const double gap = 2;  // points kept off the printable area's edges, where lines are clipped
    const QPointF stepAcross(shown.width() - overlap, 0), stepDown(0, shown.height() - overlap);
    const QRectF right(shown.right() - overlap + gap, shown.top() + gap, overlap - 2 * gap, shown.height() - 2 * gap);
    const QRectF bottom(shown.left() + gap, shown.bottom() - overlap + gap, shown.width() - 2 * gap, overlap - 2 * gap);

    const auto [rightUnmatched, rightInk] = UnmatchedInk(first, across, right, stepAcross, kDpi);
    EXPECT_EQ(rightUnmatched, 0);
    // An empty strip would match anything, so it has to hold real lines for the zero above to
    // count.
    EXPECT_GT(rightInk, 100);
    // The same strip the other way round. The first comparison finds lines missing from the
    // neighbour, and this one finds lines that only the neighbour has.
    EXPECT_EQ(UnmatchedInk(across, first, right.translated(-stepAcross), -stepAcross, kDpi).first, 0);
    const auto [bottomUnmatched, bottomInk] = UnmatchedInk(first, below, bottom, stepDown, kDpi);
    EXPECT_EQ(bottomUnmatched, 0);
    EXPECT_GT(bottomInk, 100);
    EXPECT_EQ(UnmatchedInk(below, first, bottom.translated(-stepDown), -stepDown, kDpi).first, 0);
}

// ---------------------------------------------------------------------------

// A maze of another shape, carved with its solution, kept together with its scene.
struct ShapedFixture {
    explicit ShapedFixture(shape::ShapeKind kind, maze::MazeParameters parameters) {
        shape::ShapedMazeRequest request;
        request.kind = kind;
        request.parameters = parameters;
        request.seed = 12;
        request.entrance = "outer:0";
        request.exit = "outer:5";
        request.solution = true;
        shape::ShapedMazeResult result = shape::MakeShapedMaze(request);
        // EXPECT is used because a constructor cannot hold an ASSERT, which needs a function
        // returning void.
        EXPECT_EQ(result.error, shape::ShapedMazeError::None) << result.reason;
        made = std::move(result.maze);
        // The scene is taken from the maze after it has moved into this fixture, so anything it
        // refers to lives as long as the fixture does.
        scene = made->Scene(1, platform::Rgb(255, 0, 0), true);
    }
    std::optional<shape::ShapedMaze> made;
    shape::ShapeScene scene;
};

struct ShapeCase {
    const char* name;
    shape::ShapeKind kind;
    maze::MazeParameters parameters;
    int columns, rows;
};

const ShapeCase kShapeCases[] = {
    {"hexagons two by two", shape::ShapeKind::Hex, {900, 700, 18, 14}, 2, 2},
    {"triangles three across", shape::ShapeKind::Triangle, {1500, 500, 40, 12}, 3, 1},
};

class PosterShapes : public testing::TestWithParam<ShapeCase> {};

// The walls of a maze of any shape are each page's part of its picture:
// ink at the middle of every standing side the page shows, none at an
// open one.
TEST_P(PosterShapes, EveryPageShowsTheWallsOfItsPart) {
    Application();
    const ShapeCase& c = GetParam();
    const ShapedFixture fixture(c.kind, c.parameters);
    ASSERT_TRUE(fixture.made);
    render::PosterMaze maze;
    maze.picture = render::PictureOf(fixture.scene, c.parameters);
    const auto pages = PosterPages::Make(maze, render::PosterOptions{c.columns, c.rows});
    ASSERT_TRUE(pages);
    constexpr double kDpi = 60;
    const QRectF inside = pages->Printable().adjusted(3, 3, -3, -3);
    const shape::MazeGraph& graph = *fixture.made->graph;
    // Doors are kept in a list apart from the maze's open sides, so they have to be looked up by
    // cell and side.
    const auto isDoor = [&](std::int32_t cell, int side) {
        return std::any_of(fixture.made->doors.begin(), fixture.made->doors.end(),
                           [&](const shape::PlacedDoor& door) { return door.cell == cell && door.side == side; });
    };
    for (int i = 0; i < pages->PageCount(); ++i) {
        const QImage image = PageImage(*pages, i, kDpi);
        const QTransform toPage = pages->PictureToPage(i);
        int sampled = 0, wrong = 0;
        // A wall between two cells is met from both of them, and so is checked and counted twice.
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
            for (int side = 0; side < graph.SideCount(cell); ++side) {
                const shape::SideDrawing drawn = graph.Side(cell, side);
                // The middle of the box round a straight side is the middle of the side: (10, 10)
                // to (20, 30) gives (15, 20). That does not hold for an arc, so other kinds are
                // passed over below.
                const shape::Box extent = shape::ExtentOf(drawn);
                // Lines run through the pixel centres, half a unit on.
                const QPointF middle = toPage.map(QPointF((extent.left + extent.right) / 2 + 0.5,
                                                          (extent.top + extent.bottom) / 2 + 0.5));
                if (drawn.kind != shape::SideDrawing::Kind::Segment || !inside.contains(middle)) continue;
                // A side stands if it was not opened in carving and is not a door on the outer
                // edge, where the picture leaves a gap although the maze does not report it open.
                const bool standing = !fixture.made->maze.IsOpen(cell, side) &&
                                      !(graph.Neighbour(cell, side) == shape::MazeGraph::kOutside && isDoor(cell, side));
                // The darkest of nine pixels, each by its brightest channel, so the red solution
                // passing through an open side is not taken for a wall.
                int least = 255;
                const int x = int(middle.x() * kDpi / 72), y = int(middle.y() * kDpi / 72);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb pixel = image.pixel(x + dx, y + dy);
                        least = std::min(least, std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}));
                    }
                ++sampled;
                // A standing side must be darker than 160 and an open one brighter than 230. A
                // reading of 200 is wrong for either, so a faint smudge cannot pass.
                if (standing ? least >= 160 : least <= 230) {
                    // Only the first five faults on a page are described, but the count goes on,
                    // so one shifted page does not flood the output.
                    if (++wrong <= 5) ADD_FAILURE() << "page " << i << ", side " << side << " of cell " << cell
                                                    << (standing ? " stands" : " is open") << ", least " << least;
                }
            }
        EXPECT_EQ(wrong, 0) << "page " << i;
        // Guards against a page that passes by showing nothing: 400 cells on 4 pages would need
        // more than 50 sides looked at.
        EXPECT_GT(sampled, graph.cellCount() / (2 * pages->PageCount())) << "page " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PosterShapes, testing::ValuesIn(kShapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return TestName(info.param.name); });

} // namespace
