#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include "render/picture.h"

namespace render {

// Saves the painter's state and restores it when it goes, also when memory
// runs out while painting, so the painter ends with the states it began with.
class SavedPainterState {
public:
    explicit SavedPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedPainterState() { painter_.restore(); }
    SavedPainterState(const SavedPainterState&) = delete;
    SavedPainterState& operator=(const SavedPainterState&) = delete;

private:
    QPainter& painter_;
};

struct PaintStyle {
    QColor background;      // painted over the whole picture first; none when invalid
    qreal wallWidth = 1.0;  // in picture units
};

// The picture's size in its own units, one unit being one pixel of the
// bitmap: for the square grid width + 30 by height + 30.
QSizeF PictureSize(const Picture& picture);
QSizeF PictureSize(const maze::MazeParameters& parameters);

// Paints the picture in its own coordinate system, whatever transform
// `painter` has, as StreamSvg writes it: the walls in black, `style`'s
// width, through the pixel centres (so at width 1 a line covers the pixels
// the bitmap paints), square ends and mitred corners, in batches of paths
// so memory stays bounded; the solution in its colour with round joins,
// flat ends stopping on the outer wall's line at a door and a round dot for
// a path of one cell, under the walls or over them as the picture's rules
// say. `progress` hears from the sources how far the painting is; false
// when it asked to stop, the picture then painted in part. The painter ends
// with the state it began with.
bool PaintPicture(QPainter& painter, const Picture& picture, const PaintStyle& style,
                  const DrawProgress& progress = {});

} // namespace render
