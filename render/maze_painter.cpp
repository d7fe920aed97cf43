#include "render/maze_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "render/picture_lines.h"

namespace render {

namespace {

bool PaintWalls(QPainter& painter, const MazeScene& scene, qreal width, const DrawProgress& progress) {
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    return ForEachWallBatch(scene, [&painter](std::span<const WallLine> lines) {
        QPainterPath path;
        for (const WallLine& line : lines) {
            path.moveTo(qreal(line.x1), qreal(line.y1));
            path.lineTo(qreal(line.x2), qreal(line.y2));
        }
        painter.drawPath(path);
    }, progress);
}

bool PaintSolution(QPainter& painter, const MazeScene& scene, qreal wallWidth, const DrawProgress& progress) {
    const platform::ColorRef color = scene.marks.solutionColor;
    const QColor qcolor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
    const qreal width = SolutionWidth(scene, wallWidth);
    return ForEachSolutionPolyline(scene, [&](std::span<const PicturePoint> points) {
        // Flat ends stop exactly on the outer wall's line at a door; a
        // path of one cell and no door is a dot.
        const bool dot = points.size() == 2 && points[0] == points[1];
        painter.setPen(QPen(qcolor, width, Qt::SolidLine, dot ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (const PicturePoint& point : points) line << QPointF(point.x, point.y);
        painter.drawPolyline(line);
    }, progress);
}

} // namespace

QSizeF PictureSize(const maze::MazeParameters& parameters) {
    return {qreal(parameters.m_nWidth) + maze::kPictureExtra, qreal(parameters.m_nHeight) + maze::kPictureExtra};
}

bool PaintMaze(QPainter& painter, const MazeScene& scene, const PaintStyle& style, const DrawProgress& progress) {
    const SavedPainterState saved(painter);
    if (style.background.isValid()) painter.fillRect(QRectF(QPointF(0, 0), PictureSize(scene.parameters)), style.background);
    // Lines run through the centres of the bitmap's pixels.
    painter.translate(0.5, 0.5);
    return PaintWalls(painter, scene, style.wallWidth, progress) &&
           PaintSolution(painter, scene, style.wallWidth, progress);
}

} // namespace render
