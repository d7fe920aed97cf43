#include <gtest/gtest.h>

#include <QPointF>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "render/svg_export.h"
#include "tests/render/shape_primitives.h"
#include "tests/render/streamed_bytes.h"

using shape::Point;
using shape::SideDrawing;
using testing_support::Arc;
using testing_support::HandMadePicture;
using testing_support::kPi;
using testing_support::Segment;

namespace {

struct PathCommand {
    char letter;
    std::vector<double> numbers;
};

// A path's data as commands with their numbers, as a reader splits it.
std::vector<PathCommand> ReadPath(const QString& d) {
    std::vector<PathCommand> commands;
    qsizetype k = 0;
    while (k < d.size()) {
        const QChar c = d[k];
        if (c == ',' || c == ' ') {
            ++k;
        } else if (c.isLetter()) {
            commands.push_back({char(c.toLatin1()), {}});
            ++k;
        } else {
            const qsizetype start = k;
            while (k < d.size() && (d[k].isDigit() || d[k] == '.' || d[k] == '-' || d[k] == 'e' || d[k] == '+')) ++k;
            if (k == start || commands.empty()) {
                ADD_FAILURE() << "unreadable path data at " << k << ": " << d.toStdString();
                return commands;
            }
            commands.back().numbers.push_back(d.mid(start, k - start).toDouble());
        }
    }
    return commands;
}

struct Polyline {
    QString stroke, width, cap, join;
    std::vector<QPointF> points;
};

// What the document holds, read as an outside reader would.
struct ShapeSvg {
    QString viewBox, width, height, background;
    std::vector<QString> order;  // the elements after the background, in order
    QString wallWidth, wallCap, wallJoin, wallStroke;
    std::vector<std::vector<PathCommand>> paths;
    std::vector<Polyline> polylines;
};

ShapeSvg Parse(const QByteArray& document) {
    ShapeSvg parsed;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes a = reader.attributes();
        EXPECT_FALSE(a.hasAttribute("transform")) << "no transforms are expected";
        const QString name = reader.name().toString();
        if (name == "svg") {
            parsed.viewBox = a.value("viewBox").toString();
            parsed.width = a.value("width").toString();
            parsed.height = a.value("height").toString();
        } else if (name == "rect") {
            parsed.background = a.value("fill").toString();
        } else if (name == "g") {
            parsed.order.push_back(name);
            parsed.wallWidth = a.value("stroke-width").toString();
            parsed.wallCap = a.value("stroke-linecap").toString();
            parsed.wallJoin = a.value("stroke-linejoin").toString();
            parsed.wallStroke = a.value("stroke").toString();
        } else if (name == "path") {
            parsed.order.push_back(name);
            parsed.paths.push_back(ReadPath(a.value("d").toString()));
        } else if (name == "polyline") {
            parsed.order.push_back(name);
            Polyline line{a.value("stroke").toString(), a.value("stroke-width").toString(),
                          a.value("stroke-linecap").toString(), a.value("stroke-linejoin").toString(), {}};
            for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                line.points.push_back(QPointF(xy[0].toDouble(), xy[1].toDouble()));
            }
            parsed.polylines.push_back(line);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return parsed;
}

QByteArray SvgBytes(const render::Picture& picture, platform::ColorRef background = platform::kWhite) {
    return testing_support::StreamedBytes(
        [&](const bmp::ByteSink& sink) { return render::StreamSvg(picture, background, sink); });
}

ShapeSvg SvgOf(std::vector<SideDrawing> walls, std::vector<Point> solution = {}) {
    return Parse(SvgBytes(HandMadePicture(100, 100, std::move(walls), std::move(solution))));
}

std::string Letters(const std::vector<PathCommand>& path) {
    std::string letters;
    for (const PathCommand& command : path) letters += command.letter;
    return letters;
}

QPointF EndOf(const PathCommand& command) {
    const std::size_t n = command.numbers.size();
    return {command.numbers[n - 2], command.numbers[n - 1]};
}

bool Near(QPointF a, QPointF b, double within = 2e-3) {
    return std::abs(a.x() - b.x()) <= within && std::abs(a.y() - b.y()) <= within;
}

// A picture point as the document places it: through the pixel's centre.
QPointF InDocument(Point p) { return {p.x + 0.5, p.y + 0.5}; }

// The circle's centre and the signed sweep (radians, positive clockwise as
// seen) that a reader draws for an arc command from `from`, found from the
// end points and flags the way SVG's implementation notes tell readers to.
struct ReaderArc {
    QPointF centre;
    double sweep;
};

ReaderArc ArcAsRead(QPointF from, const PathCommand& a) {
    const bool large = a.numbers[3] != 0, clockwise = a.numbers[4] != 0;
    const QPointF to = EndOf(a);
    const double hx = (from.x() - to.x()) / 2, hy = (from.y() - to.y()) / 2;
    const double half = hx * hx + hy * hy;
    const double r = std::max(a.numbers[0], std::sqrt(half));
    const double coef = (large != clockwise ? 1 : -1) * std::sqrt(std::max(0.0, (r * r - half) / half));
    const double cx = coef * hy, cy = -coef * hx;
    const double ux = hx - cx, uy = hy - cy, vx = -hx - cx, vy = -hy - cy;
    double sweep = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    if (!clockwise && sweep > 0) sweep -= 2 * kPi;
    if (clockwise && sweep < 0) sweep += 2 * kPi;
    return {QPointF(cx + (from.x() + to.x()) / 2, cy + (from.y() + to.y()) / 2), sweep};
}

struct ArcCase {
    double start, sweep;   // degrees
    std::size_t commands;  // arc commands it takes
    double drawn;          // the sweep drawn: more than a whole turn adds nothing
};

class ShapeSvgArc : public testing::TestWithParam<ArcCase> {};

// A reader following the flags draws the arc round our centre, the same
// way round and as far, in parts of at most a quarter turn, so that no
// part is ambiguous, a near-whole circle is not drawn as a sliver, and a
// whole one is closed.
TEST_P(ShapeSvgArc, IsReadBackRoundItsCentreTheSameWayAndAsFar) {
    const ArcCase& c = GetParam();
    const Point centre{50, 40};
    const SideDrawing arc = Arc(centre, 20, c.start, c.sweep);
    const ShapeSvg svg = SvgOf({arc});
    ASSERT_EQ(svg.paths.size(), 1u);
    const std::vector<PathCommand>& path = svg.paths[0];
    const bool whole = std::fmod(c.drawn, 360) == 0;
    std::string letters(c.commands + 1, 'A');
    letters.front() = 'M';
    if (whole) letters += 'Z';
    ASSERT_EQ(Letters(path), letters);
    EXPECT_TRUE(Near(EndOf(path[0]), InDocument(arc.from)));
    EXPECT_TRUE(Near(EndOf(path[c.commands]), InDocument(arc.to)));
    QPointF at = EndOf(path[0]);
    double sweep = 0;
    for (std::size_t k = 1; k <= c.commands; ++k) {
        ASSERT_EQ(path[k].numbers.size(), 7u);
        EXPECT_EQ(path[k].numbers[0], 20);
        EXPECT_EQ(path[k].numbers[1], 20);
        EXPECT_EQ(path[k].numbers[2], 0);
        EXPECT_EQ(path[k].numbers[3], 0) << "no part is over half a turn";
        EXPECT_EQ(path[k].numbers[4], c.sweep > 0 ? 1 : 0);
        const ReaderArc read = ArcAsRead(at, path[k]);
        EXPECT_TRUE(Near(read.centre, InDocument(centre), 0.01)) << "part " << k << " is round another centre";
        sweep += read.sweep;
        at = EndOf(path[k]);
    }
    EXPECT_NEAR(sweep, testing_support::Radians(c.drawn), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ShapeSvgArc,
                         testing::Values(ArcCase{0, 30, 1, 30}, ArcCase{0, -30, 1, -30}, ArcCase{60, 90, 1, 90},
                                         ArcCase{45, 170, 2, 170}, ArcCase{45, -170, 2, -170},
                                         ArcCase{-90, 180, 2, 180}, ArcCase{100, 190, 3, 190},
                                         ArcCase{100, -190, 3, -190}, ArcCase{-90, 359, 4, 359},
                                         ArcCase{0, -359, 4, -359}, ArcCase{30, 360, 4, 360},
                                         ArcCase{0, 725, 5, 365}));

// Walls that continue one another are one subpath, also when a wall comes
// the other way round; a figure that comes back to its start is closed
// there so its last corner is joined too; walls apart start anew.
TEST(ShapeSvgPath, JoinsWallsThatContinueOneAnother) {
    const Point a{10, 10}, b{60, 10}, c{60, 50}, d{10, 80}, o{40, 40};
    const SideDrawing quarter = Arc(o, 20, 0, 90);  // (60, 40) clockwise to (40, 60)
    const SideDrawing overAWholeTurn = Arc(o, 20, -5, 725);  // ends at (60, 40)
    struct Case {
        const char* name;
        std::vector<SideDrawing> walls;
        std::string letters;
        Point end;  // where the last command ends, in the picture
    };
    const Case cases[] = {
        {"end to end", {Segment(a, b), Segment(b, c)}, "MLL", c},
        {"a segment the other way round", {Segment(a, b), Segment(c, b)}, "MLL", c},
        {"apart", {Segment(a, b), Segment(c, d)}, "MLML", d},
        {"a segment after an arc", {quarter, Segment(quarter.to, d)}, "MAL", d},
        {"an arc the other way round", {Segment(d, quarter.to), quarter}, "MLA", quarter.from},
        {"a closed figure", {Segment(a, b), Segment(b, c), Segment(c, a)}, "MLLLZ", a},
        {"a whole circle", {Arc(o, 20, 0, 360)}, "MAAAAZ", Point{60, 40}},
        {"anew after closing", {Segment(a, b), Segment(b, c), Segment(c, a), Segment(a, d)}, "MLLLZML", d},
        {"over a whole turn the other way round", {Segment(d, overAWholeTurn.to), overAWholeTurn}, "MLAAAAA",
         overAWholeTurn.from},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapeSvg svg = SvgOf(c.walls);
        ASSERT_EQ(svg.paths.size(), 1u);
        const std::vector<PathCommand>& path = svg.paths[0];
        EXPECT_EQ(Letters(path), c.letters);
        const auto last = path.back().letter == 'Z' ? path.end() - 2 : path.end() - 1;
        EXPECT_TRUE(Near(EndOf(*last), InDocument(c.end)));
    }
    // Turned round, the arc runs back counter-clockwise as seen.
    const ShapeSvg back = SvgOf({Segment(d, quarter.to), quarter});
    ASSERT_EQ(back.paths.size(), 1u);
    const ReaderArc read = ArcAsRead(EndOf(back.paths[0][1]), back.paths[0][2]);
    EXPECT_NEAR(read.sweep, -kPi / 2, 1e-3);
    EXPECT_TRUE(Near(read.centre, InDocument(o), 0.01));
}

// No path element grows without bound: walls go 4096 to a path, and the
// first of each path starts anew, wherever the one before ended.
TEST(ShapeSvgPath, HoldsAtMost4096WallsAPath) {
    struct Case {
        const char* name;
        bool chained;
        std::vector<std::string> letters;
    };
    const std::size_t count = 10000;
    for (const Case& c : {Case{"apart", false, {}}, Case{"one chain", true, {}}}) {
        SCOPED_TRACE(c.name);
        std::vector<SideDrawing> walls;
        for (std::size_t k = 0; k < count; ++k) {
            const double x = double(k % 100), y = double(k / 100);
            walls.push_back(c.chained ? Segment({double(k), 0}, {double(k + 1), 0}) : Segment({x, y}, {x + 0.5, y}));
        }
        const ShapeSvg svg = Parse(SvgBytes(HandMadePicture(200, 200, walls)));
        ASSERT_EQ(svg.paths.size(), 3u);
        const std::size_t sizes[] = {4096, 4096, count - 2 * 4096};
        for (std::size_t p = 0; p < 3; ++p) {
            const std::string letters = Letters(svg.paths[p]);
            EXPECT_EQ(std::count(letters.begin(), letters.end(), 'L'), std::ptrdiff_t(sizes[p]));
            EXPECT_EQ(std::count(letters.begin(), letters.end(), 'M'), c.chained ? 1 : std::ptrdiff_t(sizes[p]));
            EXPECT_EQ(letters.front(), 'M');
        }
    }
}

// The document's frame: the picture's size, the background, and the walls'
// pen (the picture's wall width, square ends, mitred corners).
TEST(ShapeSvgDocument, HasThePictureSizeBackgroundAndWallPen) {
    for (const double wallWidth : {1.0, 3.0, 8.0}) {
        SCOPED_TRACE(wallWidth);
        const ShapeSvg svg =
            Parse(SvgBytes(HandMadePicture(331, 250, {Segment({20, 20}, {200, 20})}, {}, wallWidth), platform::Rgb(200, 220, 240)));
        EXPECT_EQ(svg.viewBox, "0 0 331 250");
        EXPECT_EQ(svg.width, "331");
        EXPECT_EQ(svg.height, "250");
        EXPECT_EQ(svg.background, "#c8dcf0");
        EXPECT_EQ(svg.wallStroke, "#000000");
        EXPECT_EQ(svg.wallWidth, QString::number(wallWidth));
        EXPECT_EQ(svg.wallCap, "square");
        EXPECT_EQ(svg.wallJoin, "miter");
        ASSERT_EQ(svg.paths.size(), 1u);
        ASSERT_EQ(svg.paths[0].size(), 2u);
        EXPECT_EQ(EndOf(svg.paths[0][0]), QPointF(20.5, 20.5));
        EXPECT_EQ(EndOf(svg.paths[0][1]), QPointF(200.5, 20.5));
    }
}

// Walls of no length, or with numbers that are not numbers, draw nothing
// and do not spoil the document.
TEST(ShapeSvgDocument, LeavesOutWallsOfNoLengthOrNoNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SideDrawing noSweep = Arc({50, 50}, 20, 10, 0);
    SideDrawing noRadius = Arc({50, 50}, 20, 10, 90);
    noRadius.radius = 0;
    const QByteArray document = SvgBytes(HandMadePicture(
        100, 100,
        {Segment({5, 5}, {5, 5}), noSweep, noRadius, Segment({nan, 5}, {6, 6}),
         Segment({1, 1}, {1, std::numeric_limits<double>::infinity()}), Segment({10, 20}, {30, 20})}));
    const ShapeSvg svg = Parse(document);
    ASSERT_EQ(svg.paths.size(), 1u);
    EXPECT_EQ(Letters(svg.paths[0]), "ML");
    EXPECT_FALSE(document.contains("nan"));
    EXPECT_FALSE(document.contains("inf"));
}

// The solution lies under the walls, in its colour and width, with round
// joins and flat ends, through the pixel centres; a long one in pieces that
// share their last segment, a one-point one as a round dot.
TEST(ShapeSvgSolution, LiesUnderTheWallsInItsColour) {
    struct Case {
        const char* name;
        std::size_t points;
        std::vector<std::size_t> pieces;
    };
    for (const Case& c : {Case{"none", 0, {}}, Case{"short", 5, {5}}, Case{"one point", 1, {2}},
                          Case{"long", 10000, {4096, 4096, 1812}}}) {
        SCOPED_TRACE(c.name);
        std::vector<Point> line;
        for (std::size_t k = 0; k < c.points; ++k) line.push_back({double(k % 90) + 0.25, double(k / 90) + 0.125});
        render::Picture picture = HandMadePicture(100, 200, {Segment({0, 0}, {10, 0})}, line, 1, 2.5);
        picture.solutionColor = platform::Rgb(0, 128, 255);
        const ShapeSvg svg = Parse(SvgBytes(picture));
        ASSERT_EQ(svg.polylines.size(), c.pieces.size());
        std::vector<QString> expectedOrder(c.pieces.size(), "polyline");
        expectedOrder.insert(expectedOrder.end(), {"g", "path"});
        EXPECT_EQ(svg.order, expectedOrder);
        std::vector<QPointF> joined;
        for (std::size_t p = 0; p < c.pieces.size(); ++p) {
            const Polyline& piece = svg.polylines[p];
            EXPECT_EQ(piece.stroke, "#0080ff");
            EXPECT_EQ(piece.width, "2.5");
            EXPECT_EQ(piece.join, "round");
            EXPECT_EQ(piece.cap, c.points == 1 ? "round" : "butt");
            ASSERT_EQ(piece.points.size(), c.pieces[p]);
            if (p > 0) {
                EXPECT_EQ(piece.points[0], joined[joined.size() - 2]);
                EXPECT_EQ(piece.points[1], joined.back());
            }
            joined.insert(joined.end(), piece.points.begin() + (p > 0 ? 2 : 0), piece.points.end());
        }
        if (c.points == 1) {
            EXPECT_EQ(svg.polylines[0].points[0], svg.polylines[0].points[1]);
            joined.pop_back();
        }
        ASSERT_EQ(joined.size(), line.size());
        for (std::size_t k = 0; k < line.size(); ++k) EXPECT_EQ(joined[k], InDocument(line[k])) << "point " << k;
    }
}

// The document goes to the sink in bounded pieces as it is made, stops at
// the first piece the sink refuses, and a source that runs out of memory
// makes the whole an OutOfMemory.
TEST(ShapeSvgStream, ComesInBoundedPiecesAndStopsAtAFailure) {
    std::vector<SideDrawing> walls;
    for (int k = 0; k < 140000; ++k) walls.push_back(Arc({double(k % 500), double(k / 500)}, 0.4, 0, 90));
    const render::Picture picture = HandMadePicture(600, 600, walls);
    struct Case {
        int refuseAt;  // the piece the sink refuses, counted from 0; -1 for none
        bool runsOut;  // the walls' source runs out of memory after the walls
        bmp::StreamResult expected;
    };
    for (const Case& c : {Case{-1, false, bmp::StreamResult::Written}, Case{0, false, bmp::StreamResult::SinkFailed},
                          Case{2, false, bmp::StreamResult::SinkFailed}, Case{-1, true, bmp::StreamResult::OutOfMemory}}) {
        SCOPED_TRACE(testing::Message() << c.refuseAt << (c.runsOut ? ", runs out" : ""));
        render::Picture shown = picture;
        if (c.runsOut)
            shown.walls = [&picture](const render::StrokeEmit& take, const render::DrawProgress& progress) -> bool {
                picture.walls(take, progress);
                throw std::bad_alloc();
            };
        const testing_support::HandedPieces handed = testing_support::HandPieces(
            [&](const bmp::ByteSink& sink) { return render::StreamSvg(shown, platform::kWhite, sink); }, c.refuseAt);
        EXPECT_EQ(handed.result, c.expected);
        if (!c.runsOut) testing_support::ExpectBoundedPieces(handed, c.refuseAt);
    }
}

} // namespace
