#include <gtest/gtest.h>

#include <QBuffer>
#include <QLineF>
#include <QPointF>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <vector>

#include "render/svg_export.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/standing_walls.h"

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

struct Segment {
    QPointF from, to;
};

// What the document holds, read as an outside reader would: the view box,
// the black lines, and the points of lines in other colours by colour. Group
// transforms (translations only) are applied.
struct ParsedSvg {
    QString viewBox;
    QString width, height;
    std::vector<Segment> walls;
    std::map<QString, std::vector<std::vector<QPointF>>> polylines;
};

QPointF Translation(const QString& transform) {
    if (!transform.startsWith("matrix(")) return {};
    const QStringList numbers = transform.mid(7).chopped(1).split(',');
    EXPECT_EQ(numbers.size(), 6);
    EXPECT_EQ(numbers.mid(0, 4), QStringList({"1", "0", "0", "1"})) << "only translations are expected";
    return {numbers[4].toDouble(), numbers[5].toDouble()};
}

ParsedSvg Parse(const QByteArray& document) {
    ParsedSvg parsed;
    QXmlStreamReader reader(document);
    std::vector<std::pair<QString, QPointF>> groups;  // stroke and translation of each open group
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"g") groups.pop_back();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QPointF shift = groups.empty() ? QPointF() : groups.back().second;
        const QString stroke = groups.empty() ? QString() : groups.back().first;
        if (reader.name() == u"svg") {
            parsed.viewBox = attributes.value("viewBox").toString();
            parsed.width = attributes.value("width").toString();
            parsed.height = attributes.value("height").toString();
        } else if (reader.name() == u"g") {
            const QString own = attributes.value("stroke").toString();
            groups.emplace_back(own.isEmpty() ? stroke : own, shift + Translation(attributes.value("transform").toString()));
        } else if (reader.name() == u"path") {
            EXPECT_EQ(stroke, "#000000") << "only walls are paths";
            QPointF start;
            for (const QString& token : attributes.value("d").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = token.mid(1).split(',');
                const QPointF point = QPointF(xy[0].toDouble(), xy[1].toDouble()) + shift;
                if (token.startsWith('M')) start = point;
                else parsed.walls.push_back({start, point});
            }
        } else if (reader.name() == u"polyline") {
            std::vector<QPointF> points;
            for (const QString& pair : attributes.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                points.push_back(QPointF(xy[0].toDouble(), xy[1].toDouble()) + shift);
            }
            parsed.polylines[stroke].push_back(points);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return parsed;
}

// The fixture's maze written as SVG over white, and read back.
ParsedSvg SvgOf(const SceneFixture& fixture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(render::WriteSvg(buffer, fixture.scene, Qt::white));
    return Parse(buffer.data());
}

class SvgOfAMaze : public testing::TestWithParam<SceneCase> {};

// The lines at pixel centres, whole lattice steps apart: each standing wall
// segment under exactly one line, no open one under any, and lines on one
// lattice line never touching, so there is one line per straight run.
TEST_P(SvgOfAMaze, HasOneLinePerRunOfStandingWall) {
    const SceneCase& c = GetParam();
    const SceneFixture fixture(c);
    const ParsedSvg svg = SvgOf(fixture);
    const auto& p = c.parameters;
    EXPECT_EQ(svg.viewBox, QString("0 0 %1 %2").arg(p.m_nWidth + 30).arg(p.m_nHeight + 30));

    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    std::map<std::tuple<bool, int, int>, int> covered;
    std::map<std::pair<bool, int>, std::multiset<int>> ends;
    for (const Segment& s : svg.walls) {
        const bool horizontal = s.from.y() == s.to.y();
        ASSERT_TRUE(horizontal || s.from.x() == s.to.x());
        const double line = ((horizontal ? s.from.y() : s.from.x()) - 15.5) / (horizontal ? cellH : cellW);
        double a = ((horizontal ? s.from.x() : s.from.y()) - 15.5) / (horizontal ? cellW : cellH);
        double b = ((horizontal ? s.to.x() : s.to.y()) - 15.5) / (horizontal ? cellW : cellH);
        if (a > b) std::swap(a, b);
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
            EXPECT_EQ(count(true, r, col), Standing(m, c.doors, cell, Direction::Up) ? 1 : 0) << "top of " << cell;
            EXPECT_EQ(count(false, col, r), Standing(m, c.doors, cell, Direction::Left) ? 1 : 0) << "left of " << cell;
            EXPECT_EQ(count(true, r + 1, col), Standing(m, c.doors, cell, Direction::Down) ? 1 : 0) << "below " << cell;
            EXPECT_EQ(count(false, col + 1, r), Standing(m, c.doors, cell, Direction::Right) ? 1 : 0)
                << "right of " << cell;
        }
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
    for (const auto& polyline : svg.polylines.begin()->second)
        points.insert(points.end(), polyline.begin() + (points.empty() ? 0 : 2), polyline.end());

    const auto& p = c.parameters;
    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    std::vector<QPointF> expected;
    const auto middle = [&](int cell) {
        return QPointF(15.5 + (cell % p.m_nCols + 0.5) * cellW, 15.5 + (cell / p.m_nCols + 0.5) * cellH);
    };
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
    if (c.doors.entrance) expected.push_back(door(*c.doors.entrance, middle(cells.front())));
    for (std::int32_t cell : cells) expected.push_back(middle(cell));
    if (c.doors.exit) expected.push_back(door(*c.doors.exit, middle(cells.back())));
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_NEAR(QLineF(points[k], expected[k]).length(), 0, 1e-3) << "point " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SvgOfAMaze,
    testing::Values(SceneCase{{300, 200, 3, 2}, 1, {Door{Side::Top, 0}, Door{Side::Bottom, 2}}, true},
                    SceneCase{{97, 61, 10, 6}, 2, {Door{Side::Left, 5}, Door{Side::Right, 0}}, false},
                    SceneCase{{1000, 1000, 100, 100}, 5, {}, true},
                    SceneCase{{400, 10, 40, 1}, 3, {Door{Side::Left, 0}, Door{Side::Right, 0}}, true},
                    SceneCase{{1000, 3, 3, 1}, 4, {}, true},
                    SceneCase{{2000, 2000, 200, 200}, 6, {Door{Side::Bottom, 3}, std::nullopt}, true}));  // chunks

} // namespace
