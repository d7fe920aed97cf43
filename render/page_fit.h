#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "render/picture.h"

class QPainter;

namespace render {

// Paints the whole picture into `target` (in the painter's device units),
// as large as fits with its proportions kept, from the target's top-left
// corner, with no background. Thick walls are part of the picture and keep
// their width; thin ones are about half a point wide, never wider than a
// third of a cell (two thirds of the picture's clearance), so the
// corridors stay open; neither is ever thinner than one device pixel.
// `devicePixelsPerPoint` is the device's resolution over 72. False when
// `progress` asked to stop (see PaintPicture).
bool PaintFitted(QPainter& painter, const Picture& picture, const QRectF& target, qreal devicePixelsPerPoint,
                 const DrawProgress& progress = {});

// The width PaintFitted draws the walls at, in picture units, when one
// picture unit is `scale` device pixels.
qreal FittedWallWidth(const Picture& picture, qreal scale, qreal devicePixelsPerPoint);

// The part of `target` that PaintFitted fills for a picture of size
// `picture`, moved to the middle of `target`.
QRectF CentredFit(const QSizeF& picture, const QRectF& target);

// The orientation of `layout`'s page (its size and margins kept) whose
// printable area holds a picture of `picture`'s proportions at the larger
// scale; portrait when both hold it alike or the picture is empty.
QPageLayout::Orientation LargerOrientation(const QSizeF& picture, const QPageLayout& layout);

} // namespace render
