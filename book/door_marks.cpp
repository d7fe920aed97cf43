/*
 * Marks the first two doors of a maze in black: an arrow outside the wall, pointing in for the
 * first and out for the second, or a dot in the cell when a door lies on no side. OnPage turns
 * graph points into page points before anything is measured, so lengths here are points and the
 * painter must not be scaled to the picture.
 */
#include "book/door_marks.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "shape/shape_doors.h"

namespace book {

namespace {

constexpr double kGapPoints = 1.5;  // between the wall and the arrow

QPointF OnPage(const shape::Point& point, const QPointF& origin, double scale) {
    return origin + QPointF(point.x + 0.5, point.y + 0.5) * scale;
}

// An arrow from `tail` to `tip`, its head filled.
void PaintArrow(QPainter& painter, const QPointF& tail, const QPointF& tip, double head) {
    const QPointF along = tip - tail;
    const double length = std::hypot(along.x(), along.y());
    if (!(length > 0)) return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // The shaft stops at the head's base, so that its blunt end does not show beside the tip.
    const QPointF base = tip - unit * head;
    painter.setPen(QPen(Qt::black, head / 3.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(tail, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{tip, base + across * head / 2, base - across * head / 2});
}

void PaintDoorArrow(QPainter& painter, const shape::MazeGraph& graph, const shape::PlacedDoor& door, bool entrance,
                    const QPointF& origin, double scale, double cellPoints) {
    // Outward is from the cell's centre through the middle of the door's side, so no case is
    // needed for the side's angle.
    const QPointF middle = OnPage(shape::SideMiddle(graph.Side(door.cell, door.side)), origin, scale);
    const QPointF centre = OnPage(graph.Centre(door.cell), origin, scale);
    const QPointF outward = middle - centre;
    const double distance = std::hypot(outward.x(), outward.y());
    if (!(distance > 0)) return;
    const QPointF unit = outward / distance;
    // Corridors of 10 points give an arrow of 8, those of 5 the least of 6 and those of 30 the
    // most of 16.
    const double length = std::clamp(cellPoints * 0.8, 6.0, 16.0);
    const QPointF near = middle + unit * kGapPoints;
    const QPointF far = near + unit * length;
    const double head = length * 0.45;
    if (entrance)
        PaintArrow(painter, far, near, head);
    else
        PaintArrow(painter, near, far, head);
}

} // namespace

void PaintDoorMarks(QPainter& painter, const shape::MazeGraph& graph, std::span<const shape::PlacedDoor> doors,
                    const QPointF& origin, double scale, double cellPoints) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order carries the meaning: doors[0] is the entrance.
    for (std::size_t i = 0; i < doors.size() && i < 2; ++i) {
        const shape::PlacedDoor& door = doors[i];
        // kInside is no side of the cell, so it must not reach graph.Side.
        if (door.side != shape::PlacedDoor::kInside) {
            PaintDoorArrow(painter, graph, door, i == 0, origin, scale, cellPoints);
            continue;
        }
        const double radius = std::clamp(cellPoints * 0.3, 1.0, 4.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(OnPage(graph.Centre(door.cell), origin, scale), radius, radius);
    }
    painter.restore();
}

} // namespace book
