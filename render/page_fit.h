#pragma once

#include <QRectF>

#include "render/maze_scene.h"

class QPainter;

namespace render {

// Paints the whole picture of the scene into `target` (in the painter's
// device units), as large as fits with its proportions kept, from the
// target's top-left corner, with no background. Walls are about half a point wide: never thinner than one
// device pixel, and never wider than a third of a cell, so the corridors
// stay open. `devicePixelsPerPoint` is the device's resolution over 72.
void PaintFitted(QPainter& painter, const MazeScene& scene, const QRectF& target, qreal devicePixelsPerPoint);

// The part of `target` that PaintFitted fills, moved to the middle of `target`.
QRectF CentredFit(const MazeScene& scene, const QRectF& target);

} // namespace render
