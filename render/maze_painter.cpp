/*
 * Draws a picture's walls and solution with a QPainter. PaintPicture saves the painter, fills the
 * background, shifts the origin and runs PaintWalls and PaintSolution in the order the rules ask
 * for. Both set their own pen and give the picture's source a callback that draws the strokes or
 * points it is handed. False from a source means a stop, which skips the layer still to come.
 */
#include "render/maze_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>

#include "render/shape_strokes.h"

namespace render {

namespace {

using shape::SideDrawing;

void AddArc(QPainterPath& path, const WallStroke& stroke) {
    const SideDrawing& arc = stroke.wall;
    const QRectF circle(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius, 2 * arc.radius);
    // Qt's angles are degrees turning counter-clockwise as seen; ours are
    // radians turning clockwise as seen, since y grows downwards.
    const qreal start = -qRadiansToDegrees(arc.start);
    // A continuing arc starts where the path already is; a move would begin a new subpath, with
    // two caps there instead of a join.
    if (!stroke.continues) path.arcMoveTo(circle, start);
    // A sweep of pi/2, clockwise as seen, becomes -90 degrees.
    path.arcTo(circle, start, -qRadiansToDegrees(arc.sweep));
}

void AddStroke(QPainterPath& path, const WallStroke& stroke) {
    const SideDrawing& wall = stroke.wall;
    if (wall.kind == SideDrawing::Kind::Arc) {
        AddArc(path, stroke);
    } else {
        if (!stroke.continues) path.moveTo(wall.from.x, wall.from.y);
        path.lineTo(wall.to.x, wall.to.y);
    }
    // Closing gives the outline's start a mitred join too, not two caps.
    if (stroke.closes) path.closeSubpath();
}

bool PaintWalls(QPainter& painter, const Picture& picture, qreal width, const DrawProgress& progress) {
    if (!picture.walls) return true;
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    return picture.walls([&painter](std::span<const WallStroke> strokes) {
        // The path is new for each batch, so a batch must not open with a continuing stroke: its
        // line would run from (0, 0).
        QPainterPath path;
        for (const WallStroke& stroke : strokes) AddStroke(path, stroke);
        painter.drawPath(path);
    }, progress);
}

bool PaintSolution(QPainter& painter, const Picture& picture, qreal width, const DrawProgress& progress) {
    if (!picture.solution) return true;
    const platform::ColorRef color = picture.solutionColor;
    const QColor qcolor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
    painter.setBrush(Qt::NoBrush);
    return picture.solution([&](std::span<const shape::Point> points) {
        const bool dot = IsDot(points);
        // Set for each run, since a line of no length shows nothing with flat ends.
        painter.setPen(QPen(qcolor, width, Qt::SolidLine, dot ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        // Qt's raster engine draws nothing for a line of no length, round
        // ends or not; a point it draws as the pen's dot. The square grid's
        // pages have always drawn theirs as a line.
        if (dot && !picture.rules.latticeRuns) {
            painter.drawPoint(QPointF(points.front().x, points.front().y));
            return;
        }
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (const shape::Point& point : points) line << QPointF(point.x, point.y);
        painter.drawPolyline(line);
    }, progress);
}

} // namespace

QSizeF PictureSize(const Picture& picture) { return {qreal(picture.width), qreal(picture.height)}; }

QSizeF PictureSize(const maze::MazeParameters& parameters) {
    return {qreal(parameters.m_nWidth) + maze::kPictureExtra, qreal(parameters.m_nHeight) + maze::kPictureExtra};
}

bool PaintPicture(QPainter& painter, const Picture& picture, const PaintStyle& style, const DrawProgress& progress) {
    const SavedPainterState saved(painter);
    // Filled before the shift below, which would leave half a unit bare at the top and left.
    if (style.background.isValid()) painter.fillRect(QRectF(QPointF(0, 0), PictureSize(picture)), style.background);
    // Lines run through the centres of the bitmap's pixels.
    painter.translate(0.5, 0.5);
    if (picture.rules.solutionOnTop) {
        // Over the walls the solution is at least as wide as they are: width 1 with walls of 2.5
        // is drawn at 2.5.
        const qreal solutionWidth = std::max(picture.solutionWidth, style.wallWidth);
        return PaintWalls(painter, picture, style.wallWidth, progress) &&
               PaintSolution(painter, picture, solutionWidth, progress);
    }
    return PaintSolution(painter, picture, picture.solutionWidth, progress) &&
           PaintWalls(painter, picture, style.wallWidth, progress);
}

} // namespace render
