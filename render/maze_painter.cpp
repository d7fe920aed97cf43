#include "render/maze_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

#include "maze/door.h"
#include "maze/solution_overlay.h"
#include "maze/wall_runs.h"

namespace render {

namespace {

// Runs go to the painter in paths of this many, so that no element of a
// vector file grows without bound and none is tiny.
constexpr int kRunsPerPath = 4096;
constexpr int kPointsPerPolyline = 4096;

struct Lattice {
    qreal cellW;
    qreal cellH;
    // Lattice column i and lattice row j: whole numbers, which vector files
    // write exactly up to six digits.
    qreal X(qint64 i) const { return maze::kMargin + i * cellW; }
    qreal Y(qint64 j) const { return maze::kMargin + j * cellH; }
};

Lattice LatticeOf(const maze::MazeParameters& p) {
    return {qreal(p.m_nWidth / p.m_nCols), qreal(p.m_nHeight / p.m_nRows)};
}

void PaintWalls(QPainter& painter, const MazeScene& scene, const Lattice& lattice, qreal width) {
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const std::int32_t cols = scene.maze->cols();
    QPainterPath path;
    int runs = 0;
    maze::ForEachWallRun(*scene.maze, scene.marks.doors, [&](const maze::WallRun& run) {
        // Lines of no length are the bitmap's too: with cells zero pixels
        // wide every vertical line falls on the outer one.
        if (run.horizontal) {
            if (lattice.cellW == 0) return;
            path.moveTo(lattice.X(run.from), lattice.Y(run.line));
            path.lineTo(lattice.X(run.to), lattice.Y(run.line));
        } else {
            if (lattice.cellH == 0 || (lattice.cellW == 0 && run.line != 0 && run.line != cols)) return;
            path.moveTo(lattice.X(run.line), lattice.Y(run.from));
            path.lineTo(lattice.X(run.line), lattice.Y(run.to));
        }
        if (++runs == kRunsPerPath) {
            painter.drawPath(path);
            path.clear();
            runs = 0;
        }
    });
    if (runs > 0) painter.drawPath(path);
}

// Where the solution line leaves a door cell: on the outer wall's line.
QPointF DoorPoint(const maze::Door& door, QPointF middle, const Lattice& lattice, const maze::CarvedMaze& m) {
    switch (door.side) {
    case maze::Side::Top: return {middle.x(), lattice.Y(0)};
    case maze::Side::Bottom: return {middle.x(), lattice.Y(m.rows())};
    case maze::Side::Left: return {lattice.X(0), middle.y()};
    case maze::Side::Right: return {lattice.X(m.cols()), middle.y()};
    }
    return middle;
}

void PaintSolution(QPainter& painter, const MazeScene& scene, const Lattice& lattice, qreal wallWidth) {
    const auto& cells = scene.marks.solution;
    if (cells.empty() || !maze::SolutionHasRoom(std::int64_t(lattice.cellW), std::int64_t(lattice.cellH))) return;
    const maze::CarvedMaze& m = *scene.maze;
    const auto middle = [&](std::int32_t cell) {
        return QPointF(lattice.X(cell % m.cols()) + lattice.cellW / 2, lattice.Y(cell / m.cols()) + lattice.cellH / 2);
    };
    const qreal width = std::max(std::min(lattice.cellW, lattice.cellH) / 3, wallWidth);
    const platform::ColorRef color = scene.marks.solutionColor;
    const QColor qcolor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
    // Flat ends stop exactly on the outer wall's line at a door.
    painter.setPen(QPen(qcolor, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF line;
    if (scene.marks.doors.entrance) line << DoorPoint(*scene.marks.doors.entrance, middle(cells.front()), lattice, m);
    // Polylines of bounded length share their last segment with the next,
    // which then draws the join at their meeting point.
    for (std::int32_t cell : cells) {
        line << middle(cell);
        if (line.size() == kPointsPerPolyline) {
            painter.drawPolyline(line);
            line = QPolygonF{line[line.size() - 2], line.back()};
        }
    }
    if (scene.marks.doors.exit) line << DoorPoint(*scene.marks.doors.exit, middle(cells.back()), lattice, m);
    if (line.size() == 1) {
        // A path of one cell and no door is a dot.
        painter.setPen(QPen(qcolor, width, Qt::SolidLine, Qt::RoundCap));
        line << line.front();
    }
    painter.drawPolyline(line);
}

} // namespace

QSizeF PictureSize(const maze::MazeParameters& parameters) {
    return {qreal(parameters.m_nWidth) + maze::kPictureExtra, qreal(parameters.m_nHeight) + maze::kPictureExtra};
}

void PaintMaze(QPainter& painter, const MazeScene& scene, const PaintStyle& style) {
    painter.save();
    if (style.background.isValid()) painter.fillRect(QRectF(QPointF(0, 0), PictureSize(scene.parameters)), style.background);
    const Lattice lattice = LatticeOf(scene.parameters);
    // Lines run through the centres of the bitmap's pixels.
    painter.translate(0.5, 0.5);
    PaintWalls(painter, scene, lattice, style.wallWidth);
    PaintSolution(painter, scene, lattice, style.wallWidth);
    painter.restore();
}

} // namespace render
