#pragma once

#include <QColor>
#include <QSizeF>
#include <functional>

#include "render/shape_picture.h"

class QPainter;

namespace render {

struct ShapePaintStyle {
    QColor background;  // painted over the whole picture first; none when invalid
    QSizeF size;        // the picture's size, which the background covers
    qreal wallWidth = 1;
    qreal solutionWidth = 1;
    QColor solutionColor = QColor(255, 0, 0);
};

// The picture's size in its own units, one unit being one pixel of the bitmap.
QSizeF PictureSize(const ShapePicture& picture);

// How `picture` itself says it is drawn, over `background` (none when invalid).
ShapePaintStyle StyleOf(const ShapePicture& picture, const QColor& background);

// Paints a maze of any shape in the picture's coordinate system, whatever
// transform `painter` has, as StreamShapeSvg writes it: the solution first,
// with round joins, flat ends and a round dot for a path of one cell; then
// the walls in black through the pixel centres, square ends and mitred
// corners. Walls go in batches of paths, so memory stays bounded however
// many there are. The painter ends with the state it began with.
// `keepGoing`, when given, is asked every few thousand walls; once it says
// no, nothing more is painted and PaintShape returns false.
bool PaintShape(QPainter& painter, const WallSource& walls, const SolutionSource& solution,
                const ShapePaintStyle& style, const std::function<bool()>& keepGoing = {});

} // namespace render
