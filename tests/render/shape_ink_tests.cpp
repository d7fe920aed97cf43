#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "render/page_fit.h"
#include "render/maze_painter.h"
#include "render/write_vector_file.h"
#include "tests/render/shape_primitives.h"
#include "tests/support/temp_folder.h"

using shape::Point;
using shape::SideDrawing;
using testing_support::Arc;
using testing_support::HandMadePicture;
using testing_support::OnCircle;
using testing_support::Segment;

namespace {

// The picture as the painter draws it into an image, smoothly, over white.
QImage Painted(const render::Picture& picture) {
    QImage image(int(picture.width), int(picture.height), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render::PaintPicture(painter, picture, render::PaintStyle{Qt::white, picture.wallWidth});
    return image;
}

// The picture saved as an SVG file over white and drawn by another program.
QImage DrawnFromSvg(const render::Picture& picture) {
    const testing_support::TempFolder folder;
    const std::string svg = folder.File("m.svg"), png = folder.File("m.png");
    const render::VectorWriteResult written = render::WriteVectorFile(render::VectorFormat::Svg, picture, platform::kWhite, svg);
    EXPECT_TRUE(written.ok) << written.reason;
    const std::string command = "rsvg-convert -o '" + png + "' '" + svg + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return QImage(QString::fromStdString(png));
}

enum class Looks { Ink, Blank, Solution };

struct Expected {
    int x, y;
    Looks looks;
};

bool LooksLike(QRgb pixel, Looks looks) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (looks) {
    case Looks::Ink: return std::max({r, g, b}) < 100;
    case Looks::Blank: return std::min({r, g, b}) > 235;
    case Looks::Solution: return r > 200 && g < 80 && b < 80;
    }
    return false;
}

// The pixel a point of the picture lies in.
Expected At(Point p, Looks looks) { return {int(std::lround(p.x)), int(std::lround(p.y)), looks}; }

// Points of the circle round `centre` at these angles (degrees, clockwise as seen).
std::vector<Expected> Round(Point centre, double radius, std::initializer_list<double> degrees, Looks looks) {
    std::vector<Expected> points;
    for (const double angle : degrees) points.push_back(At(OnCircle(centre, radius, angle), looks));
    return points;
}

constexpr int kTile = 80;

// Walls and solution that fit in a tile of kTile pixels, and what pixels
// of the tile look like when they are drawn.
struct InkCase {
    const char* name;
    std::vector<SideDrawing> walls;
    std::vector<Point> solution;
    double wallWidth, solutionWidth;
    std::vector<Expected> pixels;
};

std::vector<Expected> Joined(std::initializer_list<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<InkCase> InkCases() {
    using enum Looks;
    const Point o{40, 40};
    const double side = 40, rise = side * std::sqrt(3.0) / 2;
    const Point a{40, 15}, b{40 + side / 2, 15 + rise}, c{40 - side / 2, 15 + rise};
    const Point away{70, 70}, further{73, 73};
    return {
        {"a thin segment on the pixel centres, square ends", {Segment({10, 10}, {40, 10})}, {}, 1, 1,
         {{10, 10, Ink}, {25, 10, Ink}, {40, 10, Ink}, {9, 10, Blank}, {41, 10, Blank}, {25, 9, Blank}, {25, 11, Blank}}},
        {"a thick segment", {Segment({10, 30}, {40, 30})}, {}, 5, 1,
         {{8, 28, Ink}, {42, 32, Ink}, {25, 30, Ink}, {7, 30, Blank}, {43, 30, Blank}, {25, 27, Blank}, {25, 33, Blank}}},
        {"a quarter clockwise", {Arc(o, 20, 0, 90)}, {}, 3, 1,
         Joined({Round(o, 20, {10, 30, 45, 60, 80}, Ink), Round(o, 20, {-20, -45, -70, 110, 135, 160}, Blank)})},
        {"a quarter counter-clockwise", {Arc(o, 20, 0, -90)}, {}, 3, 1,
         Joined({Round(o, 20, {-10, -30, -45, -60, -80}, Ink), Round(o, 20, {20, 45, 70, -110, -135, -160}, Blank)})},
        {"190 degrees clockwise", {Arc(o, 20, -90, 190)}, {}, 3, 1,
         Joined({Round(o, 20, {-80, 0, 45, 90}, Ink), Round(o, 20, {135, 180, 225}, Blank)})},
        {"190 degrees counter-clockwise", {Arc(o, 20, -90, -190)}, {}, 3, 1,
         Joined({Round(o, 20, {-100, -180, -225, -270}, Ink), Round(o, 20, {-45, 0, 45}, Blank)})},
        {"359 degrees", {Arc(o, 20, 0, 359)}, {}, 3, 1,
         Joined({Round(o, 20, {2, 45, 90, 135, 180, 225, 270, 315, 357}, Ink), {{40, 40, Blank}}})},
        {"a closed figure mitres every corner, its first too", {Segment(a, b), Segment(b, c), Segment(c, a)}, {}, 8, 1,
         {{40, 9, Ink}, {40, 15, Ink}, {40, 5, Blank}, {40, 35, Blank}}},
        {"the corners of walls drawn apart still close",
         {Segment({20, 20}, {20, 60}), Segment(away, further), Segment({60, 20}, {20, 20})}, {}, 5, 1,
         {{18, 18, Ink}, {20, 20, Ink}, {22, 22, Ink}, {17, 18, Blank}, {18, 17, Blank}, {23, 23, Blank}}},
        {"a triangle drawn apart keeps round its corner",
         {Segment(a, b), Segment(away, further), Segment(c, a), Segment(further, away), Segment(b, c)}, {}, 8, 1,
         {{40, 12, Ink}, {37, 14, Ink}, {43, 14, Ink}, {40, 15, Ink}}},
        {"the solution under a wall, flat ends", {Segment({40, 50}, {40, 70})}, {{5, 60}, {75, 60}}, 3, 5,
         {{40, 60, Ink}, {39, 60, Ink}, {41, 60, Ink}, {15, 60, Solution}, {65, 60, Solution}, {15, 58, Solution},
          {15, 62, Solution}, {15, 57, Blank}, {15, 63, Blank}, {6, 60, Solution}, {4, 60, Blank}}},
        {"a solution of one point is a dot", {}, {{20, 20}}, 1, 6,
         {{20, 20, Solution}, {22, 20, Solution}, {20, 18, Solution}, {25, 20, Blank}, {20, 25, Blank}}},
    };
}

Point Shifted(Point p, double dx) { return {p.x + dx, p.y}; }

// The cases side by side in one picture, case k in tile k, so that an
// outside program is started once for them all. They share the widths.
render::Picture Tiled(const std::vector<const InkCase*>& cases) {
    std::vector<SideDrawing> walls;
    std::vector<Point> solution;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const double dx = double(k) * kTile;
        for (SideDrawing wall : cases[k]->walls) {
            wall.from = Shifted(wall.from, dx);
            wall.to = Shifted(wall.to, dx);
            wall.centre = Shifted(wall.centre, dx);
            walls.push_back(wall);
        }
        for (const Point p : cases[k]->solution) solution.push_back(Shifted(p, dx));
    }
    EXPECT_LE(std::count_if(cases.begin(), cases.end(), [](const InkCase* c) { return !c->solution.empty(); }), 1)
        << "one solution a picture";
    return HandMadePicture(std::int64_t(cases.size()) * kTile, kTile, walls, solution, cases.front()->wallWidth,
                           cases.front()->solutionWidth);
}

// Both the painter and an outside reader of the SVG put ink where the
// walls are and nowhere else: on the pixel centres, arcs turning the way
// their sweep says, thick walls closing their corners, the solution under
// the walls.
TEST(ShapeInk, LiesWhereTheWallsAndSolutionAre) {
    const std::vector<InkCase> all = InkCases();
    std::map<std::pair<double, double>, std::vector<const InkCase*>> byWidths;
    for (const InkCase& c : all) byWidths[{c.wallWidth, c.solutionWidth}].push_back(&c);
    for (const auto& [widths, cases] : byWidths) {
        const render::Picture picture = Tiled(cases);
        for (const bool bySvg : {false, true}) {
            SCOPED_TRACE(bySvg ? "SVG drawn by rsvg-convert" : "painter");
            const QImage image = bySvg ? DrawnFromSvg(picture) : Painted(picture);
            ASSERT_EQ(image.size(), QSize(int(picture.width), int(picture.height)));
            for (std::size_t k = 0; k < cases.size(); ++k) {
                SCOPED_TRACE(cases[k]->name);
                for (const Expected& e : cases[k]->pixels) {
                    const QRgb pixel = image.pixel(e.x + int(k) * kTile, e.y);
                    EXPECT_TRUE(LooksLike(pixel, e.looks))
                        << "pixel " << e.x << "," << e.y << " is " << std::hex << pixel << ", not "
                        << (e.looks == Looks::Ink ? "ink" : e.looks == Looks::Blank ? "blank" : "solution");
                }
            }
        }
    }
}

// How much ink a column of the image holds, in pixels.
double InkDown(const QImage& image, int x) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    return ink;
}

// Fitted to a page, thick walls keep their width in the picture; thin ones
// are half a point wide, never thinner than a device pixel and never
// thicker than two thirds of the clearance, as the square grid's.
TEST(ShapeFitted, DrawsWallsAsThickAsThePictureSaysOrAsThinAsPaperWants) {
    struct Case {
        double wallWidth, clearance, devicePixelsPerPoint;
        double expected;  // device pixels
    };
    const Case cases[] = {
        {4, 10, 1, 20},     // thick: 4 units at 5 pixels a unit
        {4, 10, 100, 20},   // whatever the resolution
        {1, 10, 4, 2},      // thin: half a point
        {1, 0.6, 40, 2},    // a third of a cell of 1.2 units
        {1, 10, 0.5, 1},    // one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wallWidth << " wide, clearance " << c.clearance << ", "
                                        << c.devicePixelsPerPoint << " pixels a point");
        render::Picture picture = HandMadePicture(20, 12, {Segment({2, 5.5}, {18, 5.5})}, {}, c.wallWidth);
        picture.clearance = c.clearance;
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render::PaintFitted(painter, picture, QRectF(0, 0, 100, 60), c.devicePixelsPerPoint);
        painter.end();
        EXPECT_NEAR(InkDown(image, 50), c.expected, 0.15);
    }
}

// Fitted painting asks whether to go on as the walls go by, stops painting
// once told no and says so; told yes throughout, it paints what it paints
// unasked.
TEST(ShapeFitted, StopsPaintingWhenAsked) {
    std::vector<SideDrawing> walls;
    for (int k = 0; k < 10000; ++k) walls.push_back(Segment({1, 1 + k * 0.01}, {99, 1 + k * 0.01}));
    const render::Picture picture = HandMadePicture(100, 102, walls, {}, 1);
    const auto paint = [&](const std::function<bool()>& keepGoing, bool& finished) {
        QImage image(100, 102, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const render::DrawProgress going = [&keepGoing](std::int64_t, std::int64_t) { return keepGoing(); };
        finished = render::PaintFitted(painter, picture, QRectF(0, 0, 100, 102), 1, keepGoing ? going : nullptr);
        return image;
    };
    bool finished = false;
    const QImage unasked = paint({}, finished);
    EXPECT_TRUE(finished);
    int asked = 0;
    EXPECT_EQ(paint([&asked] { return ++asked > 0; }, finished), unasked);
    EXPECT_TRUE(finished);
    EXPECT_GE(asked, 2) << "asked as the walls go by and at the end";
    asked = 0;
    const QImage stopped = paint([&asked] { return ++asked < 2; }, finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(asked, 2) << "nothing more is asked once it stops";
    EXPECT_LT(InkDown(stopped, 50), InkDown(unasked, 50)) << "the walls after the stop are not painted";
}

// Least brightness round a point of the picture on a rendered page, a
// pixel's brightness being its brightest channel.
int LeastBrightness(const QImage& page, double x, double y) {
    int least = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb p = page.pixel(int(x) + dx, int(y) + dy);
            least = std::min(least, std::max({qRed(p), qGreen(p), qBlue(p)}));
        }
    return least;
}

// A picture saved as a PDF and drawn by poppler at 150 dpi, and where a
// point of the picture lies on that page, in the page's pixels.
struct PdfPage {
    QImage page;
    std::function<Point(Point)> onPage;
};

PdfPage DrawnFromPdf(const render::Picture& picture, const testing_support::TempFolder& folder) {
    const std::string pdf = folder.File("m.pdf");
    const render::VectorWriteResult written = render::WriteVectorFile(render::VectorFormat::Pdf, picture, platform::kWhite, pdf);
    EXPECT_TRUE(written.ok) << written.reason;
    const double dpi = 150;
    const std::string command = "pdftoppm -r 150 -png -singlefile '" + pdf + "' '" + folder.File("page") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    PdfPage drawn{QImage(QString::fromStdString(folder.File("page.png"))), {}};
    EXPECT_FALSE(drawn.page.isNull());

    constexpr double kA4Long = 841.89, kA4Short = 595.276, kMargin = 28.3465;  // points
    const bool wide = picture.width > picture.height;
    EXPECT_NEAR(drawn.page.width(), (wide ? kA4Long : kA4Short) * dpi / 72, 2) << "turned to the picture";
    const double areaW = (wide ? kA4Long : kA4Short) - 2 * kMargin, areaH = (wide ? kA4Short : kA4Long) - 2 * kMargin;
    const double w = double(picture.width), h = double(picture.height);
    const double scale = std::min(areaW / w, areaH / h);
    const double left = kMargin + (areaW - w * scale) / 2, top = kMargin + (areaH - h * scale) / 2;
    drawn.onPage = [=](Point p) { return Point{(left + (p.x + 0.5) * scale) * dpi / 72, (top + (p.y + 0.5) * scale) * dpi / 72}; };
    return drawn;
}

bool IsSolutionRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

// The PDF page, as poppler draws it, holds the shape fitted into the
// landscape A4 page's margins: the arc on the side its sweep turns to, the
// segment, and the solution in its colour.
TEST(ShapePdf, ShowsTheShapeFittedToThePage) {
    const Point o{100, 60};
    const render::Picture picture =
        HandMadePicture(200, 120, {Arc(o, 40, 0, 90), Segment({20, 20}, {180, 20})}, {{20, 110}, {180, 110}}, 1, 6);
    const testing_support::TempFolder folder;
    const PdfPage drawn = DrawnFromPdf(picture, folder);
    const auto brightness = [&](Point p) {
        const Point at = drawn.onPage(p);
        return LeastBrightness(drawn.page, at.x, at.y);
    };
    for (const double angle : {15, 45, 75}) EXPECT_LT(brightness(OnCircle(o, 40, angle)), 160) << angle;
    for (const double angle : {-15, -45, -75, 165}) EXPECT_GT(brightness(OnCircle(o, 40, angle)), 230) << angle;
    EXPECT_LT(brightness({100, 20}), 160);
    EXPECT_GT(brightness({100, 30}), 230);
    const Point red = drawn.onPage({100, 110});
    const QRgb solution = drawn.page.pixel(int(red.x), int(red.y));
    EXPECT_TRUE(IsSolutionRed(solution)) << std::hex << solution;
}

// A solution of one cell is a single point, which a line with flat ends
// would leave unseen: on the page it is a round dot as wide as the line,
// whichever grid's rules draw it.
TEST(ShapePdf, ShowsASolutionOfOnePointAsADot) {
    for (const bool lattice : {false, true}) {
        SCOPED_TRACE(lattice ? "square grid's rules" : "other shapes' rules");
        render::Picture picture = HandMadePicture(120, 120, {Segment({10, 10}, {110, 10})}, {{60, 60}}, 1, 12);
        picture.rules.latticeRuns = lattice;
        const testing_support::TempFolder folder;
        const PdfPage drawn = DrawnFromPdf(picture, folder);
        const double unit = drawn.onPage({1, 0}).x - drawn.onPage({0, 0}).x;
        const Point centre = drawn.onPage({60, 60});
        for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {-4.0, 0.0}, {0.0, 4.0}, {0.0, -4.0}}) {
            const QRgb pixel = drawn.page.pixel(int(centre.x + dx * unit), int(centre.y + dy * unit));
            EXPECT_TRUE(IsSolutionRed(pixel)) << "at " << dx << "," << dy << ": " << std::hex << pixel;
        }
        // Round: the square's corner round it stays white.
        const QRgb corner = drawn.page.pixel(int(centre.x + 5.5 * unit), int(centre.y + 5.5 * unit));
        EXPECT_GT(std::min({qRed(corner), qGreen(corner), qBlue(corner)}), 200) << std::hex << corner;
    }
}

} // namespace
