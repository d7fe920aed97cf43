/*
 * Checks the SVG that StreamSvg makes of a maze scene in three ways. The parameterised tests parse
 * the document back into lines and points and compare them with the carved maze and its solution.
 * Another test has rsvg-convert draw it and compares the result with the MazeBands bitmap, so that
 * program must be installed. The last one watches only how the bytes reach the sink. The
 * coordinate checks share one lattice, whose first line lies at 15.5, the centre of pixel 15.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QXmlStreamReader>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "maze/maze_bands.h"
#include "render/svg_export.h"
#include "tests/render/scene_fixture.h"
#include "tests/render/streamed_bytes.h"
#include "tests/support/standing_walls.h"
#include "tests/support/temp_folder.h"

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

struct Segment {
    QPointF from, to;
};

// What the document holds, read as an outside reader would: the view box,
// the background, the black lines, and the points of lines in other
// colours by colour.
struct ParsedSvg {
    QString viewBox;
    QString width, height;
    QString background;
    std::vector<Segment> walls;
    std::map<QString, std::vector<std::vector<QPointF>>> polylines;
};

// The segments of a path of absolute moves and horizontal and vertical lines.
void ReadWalls(const QString& d, std::vector<Segment>& walls) {
    QPointF at;
    qsizetype k = 0;
    // Reads from k up to the first character that cannot belong to a number and leaves k there.
    // The command letters M, H and V are not in the set, so they end a number without a separator.
    const auto number = [&] {
        const qsizetype start = k;
        while (k < d.size() && (d[k].isDigit() || d[k] == '.' || d[k] == '-' || d[k] == 'e' || d[k] == '+')) ++k;
        return d.mid(start, k - start).toDouble();
    };
    while (k < d.size()) {
        const QChar command = d[k++];
        if (command == 'M') {
            // The x is read in a statement of its own because the comma has to be consumed before
            // the y.
            const double x = number();
            ASSERT_EQ(d[k++], ',');
            at = {x, number()};
        } else if (command == 'H' || command == 'V') {
            const QPointF to = command == 'H' ? QPointF(number(), at.y()) : QPointF(at.x(), number());
            walls.push_back({at, to});
            at = to;
        } else {
            FAIL() << "unexpected path command " << QString(command).toStdString();
        }
    }
}

ParsedSvg Parse(const QByteArray& document) {
    ParsedSvg parsed;
    QXmlStreamReader reader(document);
    // Walls take their colour from the group around them. Only one level is remembered, and it is
    // cleared when a group closes, so a path outside a group fails the colour check below.
    QString groupStroke;
    while (!reader.atEnd()) {
        reader.readNext();
        // Has to come before the next line, which skips end elements.
        if (reader.isEndElement() && reader.name() == u"g") groupStroke.clear();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // The coordinates are used exactly as written, which would be wrong under a transform.
        EXPECT_FALSE(attributes.hasAttribute("transform")) << "no transforms are expected";
        if (reader.name() == u"svg") {
            parsed.viewBox = attributes.value("viewBox").toString();
            parsed.width = attributes.value("width").toString();
            parsed.height = attributes.value("height").toString();
        } else if (reader.name() == u"rect") {
            parsed.background = attributes.value("fill").toString();
        } else if (reader.name() == u"g") {
            groupStroke = attributes.value("stroke").toString();
        } else if (reader.name() == u"path") {
            EXPECT_EQ(groupStroke, "#000000") << "only walls are paths";
            ReadWalls(attributes.value("d").toString(), parsed.walls);
        } else if (reader.name() == u"polyline") {
            std::vector<QPointF> points;
            for (const QString& pair : attributes.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                points.push_back(QPointF(xy[0].toDouble(), xy[1].toDouble()));
            }
            parsed.polylines[attributes.value("stroke").toString()].push_back(points);
        }
    }
    // Malformed XML also ends the loop, since atEnd() turns true on an error; only this check
    // tells it from a complete document.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return parsed;
}

// The scene written as SVG over `background` into memory.
QByteArray SvgBytes(const render::MazeScene& scene, platform::ColorRef background) {
    return testing_support::StreamedBytes(
        [&](const bmp::ByteSink& sink) { return render::StreamSvg(render::PictureOf(scene), background, sink); });
}

// The fixture's maze written as SVG over white, and read back.
ParsedSvg SvgOf(const SceneFixture& fixture) { return Parse(SvgBytes(fixture.scene, platform::kWhite)); }

class SvgOfAMaze : public testing::TestWithParam<SceneCase> {};

// The lines at pixel centres, whole lattice steps apart: each standing wall
// segment under exactly one line, no open one under any, and lines on one
// lattice line never touching, so there is one line per straight run.
TEST_P(SvgOfAMaze, HasOneLinePerRunOfStandingWall) {
    const SceneCase& c = GetParam();
    const SceneFixture fixture(c);
    const ParsedSvg svg = SvgOf(fixture);
    const auto& p = c.parameters;
    // The picture is 30 larger than the maze each way, so a maze of 300 by 200 has the view box "0
    // 0 330 230".
    EXPECT_EQ(svg.viewBox, QString("0 0 %1 %2").arg(p.m_nWidth + 30).arg(p.m_nHeight + 30));
    EXPECT_EQ(svg.width, QString::number(p.m_nWidth + 30));
    EXPECT_EQ(svg.height, QString::number(p.m_nHeight + 30));
    EXPECT_EQ(svg.background, "#ffffff");

    // The division is done in integers before the conversion: 97 pixels over 10 columns give cells
    // of 9, and the lattice spans 90.
    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    // The first map counts the lines over each lattice step, keyed by direction, lattice line and
    // step. The second keeps the ends of the lines on each lattice line, in a multiset so that an
    // end shared by two lines is counted twice.
    std::map<std::tuple<bool, int, int>, int> covered;
    std::map<std::pair<bool, int>, std::multiset<int>> ends;
    for (const Segment& s : svg.walls) {
        const bool horizontal = s.from.y() == s.to.y();
        ASSERT_TRUE(horizontal || s.from.x() == s.to.x());
        const double line = ((horizontal ? s.from.y() : s.from.x()) - 15.5) / (horizontal ? cellH : cellW);
        double a = ((horizontal ? s.from.x() : s.from.y()) - 15.5) / (horizontal ? cellW : cellH);
        double b = ((horizontal ? s.to.x() : s.to.y()) - 15.5) / (horizontal ? cellW : cellH);
        if (a > b) std::swap(a, b);
        // Compared exactly, without a tolerance: a line even slightly off the pixel centres must
        // fail.
        ASSERT_EQ(line, std::round(line));
        ASSERT_EQ(a, std::round(a));
        ASSERT_EQ(b, std::round(b));
        for (int k = int(a); k < int(b); ++k) ++covered[{horizontal, int(line), k}];
        ends[{horizontal, int(line)}].insert(int(a));
        ends[{horizontal, int(line)}].insert(int(b));
    }
    const auto count = [&](bool horizontal, int line, int k) {
        const auto it = covered.find({horizontal, line, k});
        return it == covered.end() ? 0 : it->second;
    };
    using maze::Direction;
    using testing_support::Standing;
    const maze::CarvedMaze& m = *fixture.carved;
    for (int r = 0; r < p.m_nRows; ++r)
        for (int col = 0; col < p.m_nCols; ++col) {
            const int cell = r * p.m_nCols + col;
            // All four sides of each cell are checked, so a wall between two cells is looked up
            // from both. A count of 2 would mean that it is drawn twice.
            EXPECT_EQ(count(true, r, col), Standing(m, c.doors, cell, Direction::Up) ? 1 : 0) << "top of " << cell;
            EXPECT_EQ(count(false, col, r), Standing(m, c.doors, cell, Direction::Left) ? 1 : 0) << "left of " << cell;
            EXPECT_EQ(count(true, r + 1, col), Standing(m, c.doors, cell, Direction::Down) ? 1 : 0) << "below " << cell;
            EXPECT_EQ(count(false, col + 1, r), Standing(m, c.doors, cell, Direction::Right) ? 1 : 0)
                << "right of " << cell;
        }
    // Two lines covering steps 0 and 1 separately would both record the end 1; drawn as one run
    // they record only 0 and 2.
    for (const auto& [line, lineEnds] : ends)
        for (int end : lineEnds) EXPECT_EQ(lineEnds.count(end), 1u) << "two lines meet at " << end;
}

// The solution: the middles of the path's cells in order, in its colour,
// reaching the outer wall's line at each door.
TEST_P(SvgOfAMaze, HasTheSolutionThroughTheMiddlesOfItsCells) {
    const SceneCase& c = GetParam();
    const SceneFixture fixture(c);
    const ParsedSvg svg = SvgOf(fixture);
    if (!c.solution) {
        EXPECT_TRUE(svg.polylines.empty());
        return;
    }
    ASSERT_EQ(svg.polylines.size(), 1u);
    EXPECT_EQ(svg.polylines.begin()->first, "#ff0000");
    std::vector<QPointF> points;
    // A long solution is split over several polylines, each later one starting with the last two
    // points of the one before. Skipping those two makes the joined list hold each point once.
    for (const auto& polyline : svg.polylines.begin()->second)
        points.insert(points.end(), polyline.begin() + (points.empty() ? 0 : 2), polyline.end());

    const auto& p = c.parameters;
    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    std::vector<QPointF> expected;
    // Cells are numbered row by row. In a maze 3 cells wide with cells of 100, cell 4 is column 1
    // of row 1, with its middle at (165.5, 165.5).
    const auto middle = [&](int cell) {
        return QPointF(15.5 + (cell % p.m_nCols + 0.5) * cellW, 15.5 + (cell / p.m_nCols + 0.5) * cellH);
    };
    // Moves a cell's middle straight onto the outer wall line on the door's side, so the end piece
    // of the solution is horizontal or vertical.
    const auto door = [&](const Door& d, QPointF at) {
        switch (d.side) {
        case Side::Top: return QPointF(at.x(), 15.5);
        case Side::Bottom: return QPointF(at.x(), 15.5 + p.m_nRows * cellH);
        case Side::Left: return QPointF(15.5, at.y());
        case Side::Right: return QPointF(15.5 + p.m_nCols * cellW, at.y());
        }
        return at;
    };
    const std::vector<std::int32_t>& cells = fixture.solution.cells;
    // Without a door the solution begins or ends at the middle of its cell, so the expected list
    // is longer than the cell list by one point per door.
    if (c.doors.entrance) expected.push_back(door(*c.doors.entrance, middle(cells.front())));
    for (std::int32_t cell : cells) expected.push_back(middle(cell));
    if (c.doors.exit) expected.push_back(door(*c.doors.exit, middle(cells.back())));
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_NEAR(QLineF(points[k], expected[k]).length(), 0, 1e-3) << "point " << k;
}

// Beyond the plain case, the rows cover sizes that do not divide evenly, mazes of a single row, no
// doors, a single door, and scenes without a solution.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SvgOfAMaze,
    testing::Values(SceneCase{{300, 200, 3, 2}, 1, {Door{Side::Top, 0}, Door{Side::Bottom, 2}}, true},
                    SceneCase{{97, 61, 10, 6}, 2, {Door{Side::Left, 5}, Door{Side::Right, 0}}, false},
                    SceneCase{{1000, 1000, 100, 100}, 5, {}, true},
                    SceneCase{{400, 10, 40, 1}, 3, {Door{Side::Left, 0}, Door{Side::Right, 0}}, true},
                    SceneCase{{1000, 3, 3, 1}, 4, {}, true},
                    SceneCase{{2000, 2000, 200, 200}, 6, {Door{Side::Bottom, 3}, std::nullopt}, true}));  // chunks

// Whether pixel (x, y) is a lattice point, where the bitmap keeps or clears
// the pixel as the carving's strokes left it, which lines cannot tell.
bool OnLatticePoint(const maze::MazeParameters& p, int x, int y) {
    // With cells of 9 and 10 of them, the lattice pixels are 15, 24 and so on up to 105. The test
    // for zero comes before the remainder, which must not be taken with a cell of 0.
    const auto on = [](int at, int cell, int cells) {
        return at >= 15 && at <= 15 + cell * cells && (cell == 0 ? at == 15 : (at - 15) % cell == 0);
    };
    return on(x, p.m_nWidth / p.m_nCols, p.m_nCols) && on(y, p.m_nHeight / p.m_nRows, p.m_nRows);
}

// An outside renderer draws the document at 1:1 with the walls exactly on
// the bitmap's wall pixels and the background everywhere else, lattice
// points aside: the lines lie on pixel centres, whole pixels wide, with
// square ends.
TEST(SvgRenderedByAnotherProgram, MatchesTheBitmapPixelForPixel) {
    // The three channels differ, so swapped colours or a default white would show up as
    // differences.
    const platform::ColorRef background = platform::Rgb(200, 220, 240);
    // No case asks for a solution, because the comparison below knows only wall and background.
    const SceneCase cases[] = {
        {{300, 200, 3, 2}, 1, {Door{Side::Top, 0}, Door{Side::Bottom, 2}}, false},
        {{97, 61, 10, 6}, 2, {Door{Side::Left, 5}, Door{Side::Right, 0}}, false},
        {{400, 10, 40, 1}, 3, {Door{Side::Left, 0}, Door{Side::Right, 0}}, false},
        {{90, 30, 30, 10}, 4, {Door{Side::Right, 9}, Door{Side::Top, 29}}, false},
        {{600, 400, 120, 80}, 5, {Door{Side::Bottom, 7}, std::nullopt}, false},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c);
        const SceneFixture fixture(c);
        testing_support::TempFolder folder;
        // The stream closes at the end of the statement, so the file is complete before the
        // converter reads it.
        std::ofstream(folder.File("m.svg"), std::ios::binary) << SvgBytes(fixture.scene, background).toStdString();
        const std::string command = "rsvg-convert -o '" + folder.File("m.png") + "' '" + folder.File("m.svg") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const QImage rendered(QString::fromStdString(folder.File("m.png")));
        ASSERT_FALSE(rendered.isNull());

        const maze::MazeBands bands(*fixture.carved, c.parameters, background, 32, fixture.scene.marks);
        ASSERT_EQ(rendered.width(), bands.width());
        ASSERT_EQ(rendered.height(), bands.height());
        std::vector<std::uint8_t> indices(std::size_t(bands.width()) * std::size_t(bands.height()));
        bands.Produce(0, bands.height(), indices.data(), std::size_t(bands.width()));
        const QRgb wall = qRgb(0, 0, 0);
        const QRgb ground = qRgb(platform::RedOf(background), platform::GreenOf(background), platform::BlueOf(background));
        int differences = 0;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x) {
                const bool isWall = indices[std::size_t(y) * std::size_t(bands.width()) + std::size_t(x)] == maze::MazeBands::kWall;
                const QRgb pixel = rendered.pixel(x, y);
                // Either colour is accepted here, but nothing in between: a blended pixel would
                // mean that a line is off the pixel grid.
                if (OnLatticePoint(c.parameters, x, y)) {
                    EXPECT_TRUE(pixel == wall || pixel == ground) << "pixel " << x << "," << y << " is blurred";
                    continue;
                }
                // The counter rises only for a wrong pixel. The first five are described and the
                // rest just counted, which keeps a badly wrong picture from flooding the log.
                if (pixel != (isWall ? wall : ground) && ++differences <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << pixel << (isWall ? ", not wall" : ", not background");
            }
        EXPECT_EQ(differences, 0);
    }
}

// The document goes to the sink in pieces of bounded size as it is made,
// and stops at the first piece the sink refuses.
TEST(SvgStream, ComesInBoundedPiecesAndStopsAtARefusal) {
    // A million cells make the document large enough for ExpectBoundedPieces, which wants more
    // than 4 pieces and over 4 MiB in total when nothing is refused.
    const SceneFixture fixture({{3000, 3000, 1000, 1000}, 8, {Door{Side::Top, 0}, Door{Side::Bottom, 999}}, true});
    struct Case {
        int refuseAt;  // the piece the sink refuses, counted from 0; -1 for none
        bmp::StreamResult expected;
    };
    // Refusing piece 0 covers a sink that fails at once, and refusing piece 2 one that fails
    // midway, where exactly 3 pieces may have been handed over.
    for (const Case& c : {Case{-1, bmp::StreamResult::Written}, Case{0, bmp::StreamResult::SinkFailed},
                          Case{2, bmp::StreamResult::SinkFailed}}) {
        SCOPED_TRACE(c.refuseAt);
        const testing_support::HandedPieces handed = testing_support::HandPieces(
            [&](const bmp::ByteSink& sink) { return render::StreamSvg(render::PictureOf(fixture.scene), platform::kWhite, sink); }, c.refuseAt);
        EXPECT_EQ(handed.result, c.expected);
        testing_support::ExpectBoundedPieces(handed, c.refuseAt);
    }
}

} // namespace
