#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "render/maze_scene.h"
#include "render/picture_lines.h"
#include "render/shape_picture.h"

class QPainter;

namespace render {

// Paints the whole picture of the scene into `target` (in the painter's
// device units), as large as fits with its proportions kept, from the
// target's top-left corner, with no background. Walls are about half a point wide: never thinner than one
// device pixel, and never wider than a third of a cell, so the corridors
// stay open. `devicePixelsPerPoint` is the device's resolution over 72.
// False when `progress` asked to stop (see PaintMaze).
bool PaintFitted(QPainter& painter, const MazeScene& scene, const QRectF& target, qreal devicePixelsPerPoint,
                 const DrawProgress& progress = {});

// The same for a maze of any shape. Thick walls are part of its picture
// and keep their width (never thinner than one device pixel); thin ones are
// drawn as the square grid's, a third of a cell being two thirds of the
// picture's clearance.
// `keepGoing` is asked between batches of walls; false when it said to stop.
bool PaintFitted(QPainter& painter, const ShapePicture& picture, const QRectF& target, qreal devicePixelsPerPoint,
                 const std::function<bool()>& keepGoing = {});

// The width PaintFitted draws the walls at, in picture units, when one
// picture unit is `scale` device pixels.
qreal FittedWallWidth(const maze::MazeParameters& parameters, qreal scale, qreal devicePixelsPerPoint);
qreal FittedWallWidth(const ShapePicture& picture, qreal scale, qreal devicePixelsPerPoint);

// The part of `target` that PaintFitted fills, moved to the middle of `target`.
QRectF CentredFit(const MazeScene& scene, const QRectF& target);
// The same for a picture of size `picture`.
QRectF CentredFit(const QSizeF& picture, const QRectF& target);

// The orientation of `layout`'s page (its size and margins kept) whose
// printable area holds a picture of `picture`'s proportions at the larger
// scale; portrait when both hold it alike or the picture is empty.
QPageLayout::Orientation LargerOrientation(const QSizeF& picture, const QPageLayout& layout);

} // namespace render
