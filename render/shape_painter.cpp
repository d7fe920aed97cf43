/*
 * Draws a maze's walls and solution with a QPainter. PaintShape fills the background, moves to the
 * pixel centres and paints the solution, then the walls over it. Both come as streams that
 * shape_strokes cuts into batches and pieces, each drawn before the next is gathered. A stop
 * travels as the exception WallsStopped from the wall source up to PaintShape, which turns it into
 * false.
 */
#include "render/shape_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "render/maze_painter.h"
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
    // arcTo draws a line from the current position to the arc's start, so a new figure must move
    // there first or it would be tied to the one before. For a continuing stroke that line is no
    // longer than the tolerance for shared ends.
    if (!stroke.continues) path.arcMoveTo(circle, start);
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
    if (stroke.closes) path.closeSubpath();
}

void PaintWalls(QPainter& painter, const WallSource& walls, qreal width) {
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A fresh path for each batch is enough, because the first stroke of a batch does not continue
    // anything.
    ForEachWallStrokeBatch(walls, [&painter](std::span<const WallStroke> strokes) {
        QPainterPath path;
        for (const WallStroke& stroke : strokes) AddStroke(path, stroke);
        painter.drawPath(path);
    });
}

void PaintSolution(QPainter& painter, const SolutionSource& solution, const QColor& color, qreal width) {
    painter.setBrush(Qt::NoBrush);
    ForEachSolutionPiece(solution, [&](std::span<const shape::Point> points) {
        const bool dot = IsDot(points);
        // The pen is chosen anew for each piece: flat ends stop a line at its last point, while a
        // dot gets its round shape from the cap.
        painter.setPen(QPen(color, width, Qt::SolidLine, dot ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        // Qt's raster engine draws nothing for a line of no length, round
        // ends or not; a point it draws as the pen's dot.
        if (dot) {
            painter.drawPoint(QPointF(points.front().x, points.front().y));
            return;
        }
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (const shape::Point& point : points) line << QPointF(point.x, point.y);
        painter.drawPolyline(line);
    });
}

} // namespace

QSizeF PictureSize(const ShapePicture& picture) { return {qreal(picture.width), qreal(picture.height)}; }

ShapePaintStyle StyleOf(const ShapePicture& picture, const QColor& background) {
    const platform::ColorRef color = picture.solutionColor;
    return {background, PictureSize(picture), picture.wallWidth, picture.solutionWidth,
            QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color))};
}

bool PaintShape(QPainter& painter, const WallSource& walls, const SolutionSource& solution,
                const ShapePaintStyle& style, const std::function<bool()>& keepGoing) {
    const SavedPainterState saved(painter);
    // The background is filled before the shift by half a pixel, so that it covers the picture's
    // exact rectangle.
    if (style.background.isValid()) painter.fillRect(QRectF(QPointF(0, 0), style.size), style.background);
    // Lines run through the centres of the bitmap's pixels.
    painter.translate(0.5, 0.5);
    PaintSolution(painter, solution, style.solutionColor, style.solutionWidth);
    if (!keepGoing) {
        PaintWalls(painter, walls, style.wallWidth);
        return true;
    }
    try {
        // The estimate of 0 does no harm, as the counts are ignored here. A stop leaves the
        // batches already drawn on the painter and drops the one being gathered. The watcher is
        // asked once more after the last wall, so even then a no makes the result false.
        PaintWalls(painter, WatchedWalls(walls, 0, [&keepGoing](std::int64_t, std::int64_t) { return keepGoing(); }),
                   style.wallWidth);
    } catch (const WallsStopped&) {
        return false;
    }
    return true;
}

} // namespace render
