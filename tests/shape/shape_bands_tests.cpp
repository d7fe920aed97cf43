/*
 * Checks the pictures that ShapeBands makes of a scene, mostly as index bytes that choose among
 * background, wall and solution. A test builds a scene from a graph, a maze, doors and a path, has
 * its bands produced into one byte array, and then reads single pixels or compares whole arrays.
 * The references are the geometry of the sides, the square grid's own picture, and the same
 * picture cut into other bands or columns. Scenes point to their graph, maze, doors and path, so
 * those stay alive while the bands are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "maze/maze_bands.h"
#include "maze/grid_bands.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/display_format.h"
#include "platform/raster/raster.h"
#include "shape/rect_graph.h"
#include "shape/shape_bands.h"
#include "shape/shape_drawing.h"
#include "shape/shaped_maze.h"
#include "tests/shape/scene_fixtures.h"

namespace shape {
namespace {

using testing::DomeGraph;
using testing::GridScene;
using testing::Picture;
using testing::SceneOf;

constexpr std::uint8_t kBackground = maze::GridBands::kBackground;
constexpr std::uint8_t kWall = maze::GridBands::kWall;
constexpr std::uint8_t kSolution = maze::GridBands::kSolution;

// Creates the bands for a white window at 32 bits, so a raster that they are painted into and
// compared with is made with 32 as well.
ShapeBands Bands(const ShapeScene& scene, maze::PictureSize size) {
    std::optional<ShapeBands> bands = ShapeBands::Create(scene, size, platform::kWhite, 32);
    EXPECT_TRUE(bands);
    return std::move(*bands);
}

ShapeBands Bands(const GridScene& grid, const maze::MazeParameters& p) {
    return Bands(grid.scene, maze::PictureSizeFor(p));
}

// A picture's index bytes with its width, read by pixel.
struct Indices {
    std::vector<std::uint8_t> bytes;
    std::int32_t width;
    // Rows follow each other without padding. There is no range check, so callers keep x and y
    // inside the picture.
    std::uint8_t operator()(std::int64_t x, std::int64_t y) const {
        return bytes[static_cast<std::size_t>(y * width + x)];
    }
};

// Made as a single band of full height, which is the reference that pictures made in smaller
// pieces are held to.
Indices Whole(const platform::BandSource& bands) { return {Picture(bands, bands.height()), bands.width()}; }

std::string Describe(const maze::MazeParameters& p) {
    return std::to_string(p.m_nWidth) + "x" + std::to_string(p.m_nHeight) + " px, " + std::to_string(p.m_nCols) +
           "x" + std::to_string(p.m_nRows) + " cells";
}

// Fields are width, height, columns and rows, and a cell's size is the whole-number quotient: 103
// / 10 = 10 leaves 3 pixel columns over at the right. 60 × 90 over 4 × 3 gives cells of 15 × 30,
// so width and height cannot be mixed up unnoticed.
const maze::MazeParameters kGrids[] = {
    {40, 30, 4, 3},    {200, 150, 20, 15}, {103, 77, 10, 7},  // cells 10 × 11, not filling the picture
    {64, 64, 32, 32},  // cells 2: no room for the solution
    {60, 90, 4, 3},    {48, 48, 12, 12}, {300, 16, 75, 4},
};

TEST(ShapeBands, ClosedSidesAreWallAtTheirMiddleAndOpenSidesAndDoorsAreNot) {
    for (const auto& p : kGrids) {
        SCOPED_TRACE(Describe(p));
        GridScene grid(p, 17);
        const Indices picture = Whole(Bands(grid, p));
        for (std::int32_t cell = 0; cell < grid.graph.cellCount(); ++cell) {
            for (int side = 0; side < 4; ++side) {
                const SideDrawing drawn = grid.graph.Side(cell, side);
                const bool door = std::find(grid.doors.begin(), grid.doors.end(), PlacedDoor{cell, side}) !=
                                  grid.doors.end();
                // A door is kept in the scene's list and not opened in the maze, so a side is
                // expected to stand only when neither of the two clears it.
                const bool stands = !grid.maze.IsOpen(cell, side) && !door;
                // The middle is read because the ends are lattice points, where a neighbouring
                // wall may paint the pixel even if this side is open. With cells of 2 a top side
                // runs from x 15 to 17 and its middle, 16, is still clear of both.
                const std::int64_t x = NearestPixel((drawn.from.x + drawn.to.x) / 2);
                const std::int64_t y = NearestPixel((drawn.from.y + drawn.to.y) / 2);
                EXPECT_EQ(picture(x, y) == kWall, stands) << "cell " << cell << " side " << side;
            }
        }
    }
}

TEST(ShapeBands, TheSolutionCoversEveryPathCentreAndNeverAWall) {
    for (const auto& p : kGrids) {
        SCOPED_TRACE(Describe(p));
        GridScene grid(p, 23);
        const Indices solved = Whole(Bands(grid, p));
        // The same maze is drawn with and without its path, so the plain picture tells which
        // pixels were wall or background before the line was added.
        grid.scene.solution = {};
        const Indices plain = Whole(Bands(grid, p));
        // Put back before the checks below, since ShowsSolution reads the scene as it now stands.
        grid.scene.solution = grid.path;
        ASSERT_GT(grid.path.size(), 1u);
        std::int64_t solutionPixels = 0;
        // The lowest wall line, which need not be the margin plus the full height: 77 pixels over
        // 7 rows give 15 + 11 · 7 = 92.
        const std::int64_t bottom = maze::kMargin + std::int64_t{p.m_nHeight / p.m_nRows} * p.m_nRows;
        for (std::size_t at = 0; at < plain.bytes.size(); ++at) {
            // Wall pixels must be the same set in both pictures: the line neither covers a wall
            // nor removes one.
            ASSERT_EQ(plain.bytes[at] == kWall, solved.bytes[at] == kWall) << "pixel " << at;
            if (solved.bytes[at] == kSolution) {
                ++solutionPixels;
                ASSERT_EQ(plain.bytes[at], kBackground) << "pixel " << at;
                // Through the doors only as far as the outer wall's line.
                const auto y = static_cast<std::int64_t>(at / static_cast<std::size_t>(plain.width));
                ASSERT_GE(y, maze::kMargin) << "pixel " << at;
                ASSERT_LE(y, bottom) << "pixel " << at;
            }
        }
        // Where the cells leave no room for the line, as with cells of 2, not one pixel of it may
        // appear.
        if (!ShowsSolution(grid.scene)) {
            EXPECT_EQ(solutionPixels, 0);
            continue;
        }
        for (const std::int32_t cell : grid.path) {
            const Point centre = grid.graph.Centre(cell);
            EXPECT_EQ(solved(NearestPixel(centre.x), NearestPixel(centre.y)), kSolution) << "cell " << cell;
        }
        // Out through both doors to the outer wall's line.
        for (const PlacedDoor& door : grid.doors) {
            // Both doors of a GridScene are in horizontal sides, top and bottom, so the y of one
            // end serves for the middle too.
            const SideDrawing side = grid.graph.Side(door.cell, door.side);
            EXPECT_EQ(solved(NearestPixel((side.from.x + side.to.x) / 2), NearestPixel(side.from.y)), kSolution);
        }
    }
}

// A line made across a closed wall (cells listed that are not joined)
// still leaves the wall whole, thin or thick.
TEST(ShapeBands, WallsStandOverASolutionLineCrossingThem) {
    const maze::MazeParameters p{40, 30, 4, 3};  // cells 10 × 10 from (15, 15)
    const RectGraph graph(p);
    // No side is opened after allocation, so every side stands and the path has to cross walls.
    std::optional<GraphMaze> closed = GraphMaze::Allocate(graph);
    const std::int32_t path[] = {0, 1, 6};  // across the wall at x = 25, then slanting over a corner
    for (const std::int32_t w : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "walls " << w);
        ShapeScene scene = SceneOf(graph, *closed, {}, path);
        scene.wallWidth = w;
        ASSERT_TRUE(ShowsSolution(scene));
        const Indices solved = Whole(Bands(scene, maze::PictureSizeFor(p)));
        // The centres of cells 0 and 1 show that the line really is drawn on both sides of the
        // wall; a wall 3 wide covers only x 24 to 26.
        EXPECT_EQ(solved(20, 20), kSolution);
        EXPECT_EQ(solved(30, 20), kSolution);
        // Two sides stacked on each other, those of rows 0 and 1, make up this stretch of x = 25.
        for (std::int64_t y = 15; y <= 35; ++y) EXPECT_EQ(solved(25, y), kWall) << "y " << y;
        EXPECT_EQ(solved(35, 25), kWall) << "the corner the slant crosses";
    }
}

TEST(ShapeBands, ColoursAreTheSquarePicturesAtTheDisplaysDepth) {
    GridScene grid({40, 30, 4, 3}, 1);
    // Its red and blue bytes differ, so a swap of the two on the way to a pixel would show.
    const platform::ColorRef window = platform::Rgb(0x3C, 0x8A, 0xD1);
    for (const int depth : {32, 16, 4}) {
        SCOPED_TRACE(depth);
        const platform::DisplayFormat format(depth);
        grid.scene.solutionColor = platform::Rgb(0x20, 0xC0, 0x40);
        std::optional<ShapeBands> bands = ShapeBands::Create(grid.scene, {70, 60}, window, depth);
        ASSERT_TRUE(bands);
        // A picture's bytes index this list: the window's colour, black for walls, then the
        // solution's colour. Each entry is expected as the display format quantizes it at that
        // depth.
        const std::vector<platform::Pixel> expected{format.Quantize(platform::PixelOf(window)), format.Quantize(0),
                                                    format.Quantize(0x20C040)};
        EXPECT_TRUE(std::ranges::equal(bands->colors(), expected));
        grid.scene.solution = {};
        bands = ShapeBands::Create(grid.scene, {70, 60}, window, depth);
        // Without a path there is no third colour, and the list ends after the wall's.
        EXPECT_TRUE(std::ranges::equal(bands->colors(), std::span(expected).first(2)));
        // The next depth starts with a path again; otherwise its list of three would not be met.
        grid.scene.solution = grid.path;
    }
}

// One of each: thin and thick walls, the solution, an arc.
class AnyBandCut : public ::testing::TestWithParam<int> {};

// Parameter 0 is a grid with walls 1 wide, 1 the same kind of scene with walls 3 wide, and 2 the
// dome, whose shared side is an arc. The whole picture is made first and everything after is
// compared with it.
TEST_P(AnyBandCut, GivesTheSamePictureOnOneThreadOrTwo) {
    const int which = GetParam();
    const maze::MazeParameters p = which == 0 ? maze::MazeParameters{103, 77, 10, 7} : maze::MazeParameters{240, 180, 12, 9};
    GridScene grid(p, 5, which == 0 ? 1 : 3);
    const DomeGraph dome;
    std::optional<GraphMaze> domeMaze = GraphMaze::Allocate(dome);
    const std::int32_t domePath[] = {0};
    const PlacedDoor domeDoors[] = {{0, 0}, {0, PlacedDoor::kInside}};
    const ShapeBands bands = which < 2 ? Bands(grid, p) : Bands(SceneOf(dome, *domeMaze, domeDoors, domePath), {230, 230});
    const std::vector<std::uint8_t> whole = Picture(bands, bands.height());
    // Heights that do not divide the picture end in a short band: 107 rows in bands of 7 leave one
    // of 2. A band one row high must get its pixels right without having drawn the rows around it.
    for (const std::int32_t rows : {1, 2, 7, 64}) EXPECT_EQ(Picture(bands, rows), whole) << rows << " rows a band";
    // The same bands painted into real pixels: each must have the colour that the byte at its
    // place in the whole picture selects.
    auto raster = platform::Raster::Create(bands.width(), bands.height(), 32);
    ASSERT_TRUE(raster);
    ASSERT_TRUE(platform::PaintBands(bands, *raster));
    for (std::int32_t y = 0; y < bands.height(); ++y)
        for (std::int32_t x = 0; x < bands.width(); ++x)
            ASSERT_EQ(raster->At(x, y), bands.colors()[whole[static_cast<std::size_t>(y) * bands.width() + x]]);
}

INSTANTIATE_TEST_SUITE_P(ShapeBands, AnyBandCut, ::testing::Values(0, 1, 2));

// Any part of any shape's picture, made alone, is that part of the whole
// picture: thin and thick walls, arcs, the solution crossing the part's
// edges, parts of one column and parts at the picture's edges.
TEST(ShapeBands, ColumnsMadeAloneAreThoseOfTheWholeRows) {
    struct Shape {
        ShapeKind kind;
        maze::MazeParameters parameters;
        std::int32_t wallWidth;
    };
    const Shape shapes[] = {{ShapeKind::Hex, {300, 200, 15, 10}, 1},    {ShapeKind::Hex, {320, 240, 9, 7}, 4},
                            {ShapeKind::Triangle, {280, 200, 14, 8}, 2}, {ShapeKind::Circle, {260, 260, 8, 5}, 1},
                            {ShapeKind::Circle, {300, 300, 6, 4}, 5},    {ShapeKind::Rect, {200, 150, 20, 15}, 3}};
    for (const Shape& shape : shapes) {
        ShapedMazeRequest request;
        request.kind = shape.kind;
        request.parameters = shape.parameters;
        request.seed = 11;
        request.solution = true;
        const ShapedMazeResult made = MakeShapedMaze(request);
        ASSERT_TRUE(made.maze);
        // The scene refers to its graph and maze by pointer, so `made` is kept for the whole turn
        // of the loop.
        const ShapeScene scene = made.maze->Scene(shape.wallWidth, platform::Rgb(255, 0, 0), true);
        const ShapeBands bands = Bands(scene, maze::PictureSizeFor(shape.parameters));
        const Indices whole = Whole(bands);
        const std::int32_t w = bands.width(), h = bands.height();
        struct Part {
            std::int32_t left, columns, top, count;
        };
        // In order: the whole picture, its first and last columns, a part inside it, a small
        // square about the middle, the bottom right corner, one row without its end pixels, and a
        // single pixel. Each part must lie within the picture, as `whole` is read at every place
        // in it.
        for (const Part part : {Part{0, w, 0, h}, Part{0, 1, 0, h}, Part{w - 1, 1, 0, h}, Part{w / 3, 37, 5, 90},
                                Part{w / 2 - 2, 5, h / 2 - 2, 5}, Part{w - 64, 64, h - 50, 50}, Part{1, w - 2, 1, 1},
                                Part{w / 2, 1, h / 2, 1}}) {
            // Each row gets three spare bytes after its columns. They are filled with 0xEE, which
            // is no index into a list of three colours, so any write past the part's right edge
            // can be seen.
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(part.columns + 3) * part.count, 0xEE);
            const std::size_t stride = static_cast<std::size_t>(part.columns + 3);
            bands.ProduceColumns(part.top, part.count, part.left, part.columns, bytes.data(), stride);
            // Counted over the part and reported once, which keeps a shifted picture from giving a
            // message for each pixel.
            int wrong = 0, spilled = 0;
            for (std::int32_t y = 0; y < part.count; ++y) {
                for (std::int32_t x = 0; x < part.columns; ++x)
                    wrong += bytes[y * stride + x] != whole(part.left + x, part.top + y) ? 1 : 0;
                for (std::size_t x = std::size_t(part.columns); x < stride; ++x) spilled += bytes[y * stride + x] != 0xEE;
            }
            EXPECT_EQ(wrong, 0) << scene.graph->name() << " walls " << shape.wallWidth << ", columns " << part.left
                                << "+" << part.columns << ", rows " << part.top << "+" << part.count;
            EXPECT_EQ(spilled, 0) << "written beyond the part's columns";
        }
    }
}

// The square grid's own picture draws each wall as a line that leaves its
// last pixel and erases each opening with a stroke that also clears the
// lattice point it starts from. Drawn as sides, every wall has both ends:
// so the two agree on every pixel but the lattice points, where the sides'
// picture keeps every point a standing wall reaches.
TEST(ShapeBands, ThinWallsOverTheSquareGridAreItsPictureButForCornerPixels) {
    // Each row is the size in pixels and cells, the seed and the doors. Between them they have
    // doors on all four sides, a grid with none and one with an entrance only, cells of 2 × 2 and
    // 1 × 2, and a grid that does not fill its picture.
    const testing::CarvedCase rows[] = {
        {{80, 60, 8, 6}, 5, {maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 7}}},
        {{103, 77, 10, 7}, 8, {maze::Door{maze::Side::Left, 3}, maze::Door{maze::Side::Right, 6}}},
        {{200, 200, 40, 40}, 2, {maze::Door{maze::Side::Right, 0}, maze::Door{maze::Side::Left, 39}}},
        {{30, 30, 15, 15}, 3, {}},
        {{20, 40, 20, 20}, 4, {maze::Door{maze::Side::Bottom, 19}, std::nullopt}},
    };
    for (const testing::CarvedCase& row : rows) {
        const maze::MazeParameters& p = row.parameters;
        SCOPED_TRACE(Describe(p));
        const testing::CarvedGrid grid(row);
        // The second field of the marks is left empty, so this picture has no solution to compare,
        // just as the graph's scene has none.
        const Indices square =
            Whole(maze::MazeBands(grid.carved, p, platform::kWhite, 32, maze::MazeMarks{row.doors, {}}));
        const Indices sides = Whole(Bands(grid.scene, maze::PictureSizeFor(p)));
        ASSERT_EQ(sides.bytes.size(), square.bytes.size());
        const std::int64_t cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
        // True on the cells + 1 wall lines of one axis: for 8 cells of 10 these are 15, 25, up to
        // 95, while 105 gives 9 and is refused. The test against the margin is needed because at v
        // = 5 the remainder of -10 by 10 is 0 as well.
        const auto onLattice = [](std::int64_t v, std::int64_t cell, std::int32_t cells) {
            return v >= maze::kMargin && (v - maze::kMargin) % cell == 0 && (v - maze::kMargin) / cell <= cells;
        };
        std::int64_t cornersOnlyHere = 0;
        for (std::int64_t y = 0; y < maze::PictureSizeFor(p).height; ++y) {
            for (std::int64_t x = 0; x < sides.width; ++x) {
                if (onLattice(x, cellW, p.m_nCols) && onLattice(y, cellH, p.m_nRows)) {
                    // At a lattice point the check runs one way only: a wall in the square picture
                    // must be here too, but not the reverse.
                    if (square(x, y) == kWall) {
                        EXPECT_EQ(sides(x, y), kWall) << "(" << x << ", " << y << ")";
                    }
                    cornersOnlyHere += sides(x, y) == kWall && square(x, y) != kWall ? 1 : 0;
                } else {
                    ASSERT_EQ(sides(x, y), square(x, y)) << "(" << x << ", " << y << ")";
                }
            }
        }
        // Shows that the allowance for lattice points is really used; at least one pixel of each
        // grid must differ there.
        EXPECT_GT(cornersOnlyHere, 0);
    }
}

// A wall W wide over the square grid is its line widened by the W × W
// square: the rectangle from W / 2 before its start to W − W / 2 − 1 past its end.
TEST(ShapeBands, ThickWallsOverTheSquareGridCloseTheirCornersAndLeaveTheCorridors) {
    const maze::MazeParameters p{120, 96, 10, 8};  // cells 12 × 12
    for (const std::int32_t w : {2, 3, 5}) {
        SCOPED_TRACE(::testing::Message() << "walls " << w);
        GridScene grid(p, 29, w);
        // With no path the picture holds only background and wall, the two values the expected
        // bytes are built from.
        grid.scene.solution = {};
        const Indices picture = Whole(Bands(grid, p));
        std::vector<std::uint8_t> expected(picture.bytes.size(), kBackground);
        // How far the wall reaches to each side of its line: 1 and 0 for a width of 2, 1 and 1 for
        // 3, 2 and 2 for 5.
        const std::int64_t before = w / 2, after = w - w / 2 - 1;
        // The range from 0 to 1e6 takes in the whole picture, so every standing wall is visited.
        ForEachWall(grid.scene, 0, 1e6, [&](const SideDrawing& wall) {
            // Sides run clockwise round their cell, so bottom and left ones go from the larger
            // coordinate to the smaller; min and max put the ends in order before they are
            // widened.
            const auto x0 = std::int64_t(std::min(wall.from.x, wall.to.x)), x1 = std::int64_t(std::max(wall.from.x, wall.to.x));
            const auto y0 = std::int64_t(std::min(wall.from.y, wall.to.y)), y1 = std::int64_t(std::max(wall.from.y, wall.to.y));
            for (std::int64_t y = y0 - before; y <= y1 + after; ++y)
                for (std::int64_t x = x0 - before; x <= x1 + after; ++x)
                    expected[static_cast<std::size_t>(y * picture.width + x)] = kWall;
        });
        EXPECT_EQ(picture.bytes, expected);

        // The outer wall's corner is a full W × W block, and a corridor row
        // across a cell between two standing side walls keeps cell − W pixels.
        for (std::int64_t y = 15 - before; y <= 15 + after; ++y)
            for (std::int64_t x = 15 - before; x <= 15 + after; ++x) EXPECT_EQ(picture(x, y), kWall);
        // Row 21 is clear of the horizontal walls: at a width of 5 the one at y 15 reaches down to
        // 17 and the next, at y 27, starts at 25.
        const std::int64_t row = 15 + 12 / 2;  // through the middle of the top row of cells
        EXPECT_EQ(picture(15 + after + 1, row), kBackground);
        EXPECT_EQ(picture(15 + after, row), kWall);
        // The end of the range is exclusive. For a width of 5 it runs from x 18 up to but not
        // including 25, which is 7 pixels, or 12 - 5.
        const std::int64_t corridor = std::count(picture.bytes.begin() + row * picture.width + 15 + after + 1,
                                                 picture.bytes.begin() + row * picture.width + 15 + 12 - before, kBackground);
        EXPECT_EQ(corridor, 12 - w);
    }
}

// The wall pixels strictly inside the box, off its lines: the dome's.
std::vector<std::pair<std::int64_t, std::int64_t>> DomePixels(const Indices& picture) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    // The box's lines are at 15 and 215, so starting at 17 and stopping at 213 leaves them out,
    // and also keeps a look one pixel to the right or below inside the picture.
    for (std::int64_t y = 17; y <= 213; ++y)
        for (std::int64_t x = 17; x <= 213; ++x)
            if (picture(x, y) == kWall) pixels.emplace_back(x, y);
    return pixels;
}

TEST(ShapeBands, AnArcIsAConnectedCurveOnePixelThickAlongItsCircle) {
    const DomeGraph graph;
    std::optional<GraphMaze> closed = GraphMaze::Allocate(graph);
    const Indices picture = Whole(Bands(SceneOf(graph, *closed), {230, 230}));
    const auto pixels = DomePixels(picture);
    // The search for one connected piece starts from pixel 0, so there must be one.
    ASSERT_FALSE(pixels.empty());
    for (const auto& [x, y] : pixels) {
        // Signed distance from the circle: positive outside it, negative inside.
        const double off = std::hypot(x - DomeGraph::kCentre.x, y - DomeGraph::kCentre.y) - DomeGraph::kRadius;
        EXPECT_LE(std::abs(off), 1.0) << "(" << x << ", " << y << ")";
        // One pixel thick: never a 2 × 2 block.
        EXPECT_FALSE(picture(x + 1, y) == kWall && picture(x, y + 1) == kWall && picture(x + 1, y + 1) == kWall)
            << "(" << x << ", " << y << ")";
    }
    // Every point of the arc has a pixel beside it.
    for (double angle = std::numbers::pi; angle <= 2 * std::numbers::pi; angle += 0.005) {
        // With y growing downwards, angles from pi to 2 pi pass over the top, where y is 215 - 80
        // = 135. A step of 0.005 at radius 80 moves 0.4 pixels, so no pixel's worth of arc is
        // passed over.
        const double ax = DomeGraph::kCentre.x + DomeGraph::kRadius * std::cos(angle);
        const double ay = DomeGraph::kCentre.y + DomeGraph::kRadius * std::sin(angle);
        bool near = false;
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                near = near || picture(NearestPixel(ax) + dx, NearestPixel(ay) + dy) == kWall;
        EXPECT_TRUE(near) << "angle " << angle;
    }
    // One piece, each pixel touching the next by a side or a corner, from floor to floor.
    std::vector<bool> reached(pixels.size());
    // Breadth first from the topmost pixel, since the pixels were gathered row by row. Each one
    // taken from the queue is compared with all the others, which is cheap for a single thin
    // curve.
    std::deque<std::size_t> queue{0};
    reached[0] = true;
    while (!queue.empty()) {
        const auto [x, y] = pixels[queue.front()];
        queue.pop_front();
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            if (!reached[k] && std::abs(pixels[k].first - x) <= 1 && std::abs(pixels[k].second - y) <= 1) {
                reached[k] = true;
                queue.push_back(k);
            }
        }
    }
    // A pixel that was not reached would belong to a second piece, which means a gap in the curve.
    EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0);
    // The gathered pixels stop at y 213, so the two feet of the dome are read here, one row above
    // the floor.
    EXPECT_EQ(picture(35, 214), kWall);
    EXPECT_EQ(picture(195, 214), kWall);

    // Opened, the dome is not drawn; the line through it goes under no wall.
    std::optional<GraphMaze> open = GraphMaze::Allocate(graph);
    // Side 0 of cell 1 is the same dome as side 3 of cell 0, and opening it from one cell must
    // clear it for both.
    open->Open(graph, 1, 0);
    const std::int32_t path[] = {1, 0};
    // The first door is the floor inside the dome, side 1 of cell 1, and the second is the top of
    // the box, side 0 of cell 0.
    const PlacedDoor doors[] = {{1, 1}, {0, 0}};
    const Indices solved = Whole(Bands(SceneOf(graph, *open, doors, path), {230, 230}));
    for (const auto& [x, y] : DomePixels(solved)) ADD_FAILURE() << "wall at (" << x << ", " << y << ")";
    // All five points lie on x = 115: the two centres, the top of the opened dome at y 135, and
    // the middles of the door sides at y 215 and 15.
    for (const Point centre : {graph.Centre(0), graph.Centre(1), Point{115, 135}, Point{115, 215}, Point{115, 15}})
        EXPECT_EQ(solved(NearestPixel(centre.x), NearestPixel(centre.y)), kSolution);
    // The floor is three sides in one line: x 35 to 195 belongs to cell 1 and is the door, while
    // the stretch from 15 to 35 belongs to cell 0 and stays closed.
    EXPECT_EQ(solved(60, 215), kBackground) << "the dome's floor is the door";
    EXPECT_EQ(solved(25, 215), kWall) << "the box's floor stands";
}

} // namespace
} // namespace shape
