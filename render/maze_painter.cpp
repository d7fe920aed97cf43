#include "render/maze_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

#include "render/picture_lines.h"

namespace render {

namespace {

using WallBatches = std::function<bool(const std::function<void(std::span<const WallLine>)>&)>;
using SolutionPolylines = std::function<bool(const std::function<void(std::span<const PicturePoint>)>&)>;

bool PaintWalls(QPainter& painter, const WallBatches& walls, qreal width) {
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    return walls([&painter](std::span<const WallLine> lines) {
        QPainterPath path;
        for (const WallLine& line : lines) {
            path.moveTo(qreal(line.x1), qreal(line.y1));
            path.lineTo(qreal(line.x2), qreal(line.y2));
        }
        painter.drawPath(path);
    });
}

bool PaintSolution(QPainter& painter, const MazeScene& scene, const SolutionPolylines& solution, qreal wallWidth) {
    const platform::ColorRef color = scene.marks.solutionColor;
    const QColor qcolor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
    const qreal width = SolutionWidth(scene, wallWidth);
    return solution([&](std::span<const PicturePoint> points) {
        // Flat ends stop exactly on the outer wall's line at a door; a
        // path of one cell and no door is a dot.
        const bool dot = points.size() == 2 && points[0] == points[1];
        painter.setPen(QPen(qcolor, width, Qt::SolidLine, dot ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (const PicturePoint& point : points) line << QPointF(point.x, point.y);
        painter.drawPolyline(line);
    });
}

// Paints what `walls` and `solution` hand out as PaintMaze does.
bool PaintLines(QPainter& painter, const MazeScene& scene, const PaintStyle& style, const WallBatches& walls,
                const SolutionPolylines& solution) {
    const SavedPainterState saved(painter);
    if (style.background.isValid()) painter.fillRect(QRectF(QPointF(0, 0), PictureSize(scene.parameters)), style.background);
    // Lines run through the centres of the bitmap's pixels.
    painter.translate(0.5, 0.5);
    return PaintWalls(painter, walls, style.wallWidth) && PaintSolution(painter, scene, solution, style.wallWidth);
}

} // namespace

QSizeF PictureSize(const maze::MazeParameters& parameters) {
    return {qreal(parameters.m_nWidth) + maze::kPictureExtra, qreal(parameters.m_nHeight) + maze::kPictureExtra};
}

bool PaintMaze(QPainter& painter, const MazeScene& scene, const PaintStyle& style, const DrawProgress& progress) {
    return PaintLines(
        painter, scene, style, [&](const auto& hand) { return ForEachWallBatch(scene, hand, progress); },
        [&](const auto& hand) { return ForEachSolutionPolyline(scene, hand, progress); });
}

bool PaintMazePart(QPainter& painter, const MazeScene& scene, const shape::Box& region, const PaintStyle& style,
                   const KeepDrawing& keepGoing) {
    const maze::CellWindow window = CellsMeeting(scene, region);
    return PaintLines(
        painter, scene, style, [&](const auto& hand) { return ForEachWallBatchIn(scene, window, hand, keepGoing); },
        [&](const auto& hand) { return ForEachSolutionPolylineIn(scene, window, hand, keepGoing); });
}

} // namespace render
