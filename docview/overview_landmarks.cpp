#include "docview/overview_landmarks.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace docview {

namespace {

constexpr double kDoorRadius = 3;  // overview pixels

// The points of `line` at least an overview pixel apart, its ends kept: a
// long solution would otherwise lay millions of points on a few hundred
// pixels.
QPolygonF Thinned(const std::vector<QPointF>& line, double scale) {
    QPolygonF kept;
    for (const QPointF& point : line) {
        if (!kept.isEmpty()) {
            const QPointF step = (point - kept.back()) * scale;
            if (std::abs(step.x()) < 1 && std::abs(step.y()) < 1 && &point != &line.back()) continue;
        }
        kept << point;
    }
    return kept;
}

} // namespace

void PaintLandmarks(QPainter& painter, double scale, const Landmarks& landmarks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPen pen(Qt::black, 1.5);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(landmarks.outline.data(), static_cast<int>(landmarks.outline.size()));
    if (!landmarks.solution.empty()) {
        QPen line(landmarks.solutionColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        line.setCosmetic(true);
        painter.setPen(line);
        painter.drawPolyline(Thinned(landmarks.solution, scale));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(landmarks.solutionColor);
    for (const QPointF& door : landmarks.doors) painter.drawEllipse(door, kDoorRadius / scale, kDoorRadius / scale);
    painter.restore();
}

} // namespace docview
