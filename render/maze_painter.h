#pragma once

#include <QColor>
#include <QSizeF>

#include "render/maze_scene.h"
#include "render/picture_lines.h"

#include <QPainter>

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

// The picture's size in its own units: width + 30 by height + 30, one unit
// being one pixel of the bitmap.
QSizeF PictureSize(const maze::MazeParameters& parameters);

// Paints the maze as lines in the picture's coordinate system, whatever
// transform `painter` has: the standing walls in black, one line per
// straight run, on the bitmap's wall pixels (lines through pixel centres,
// square ends, so at width 1 a line covers the pixels the bitmap paints);
// the doors as gaps in the outer wall; and the solution, when the marks
// have one and the cells room for it (maze::SolutionHasRoom), as a line a
// third of a cell wide through the middle of each path cell, reaching out
// through the doors. `progress` hears after each batch of lines how far the
// painting is (see DrawProgress); false when it asked to stop, the picture
// then painted in part.
bool PaintMaze(QPainter& painter, const MazeScene& scene, const PaintStyle& style, const DrawProgress& progress = {});

// The same for the part of the picture in `region` (picture units): only
// the walls and the solution of the cells near it (CellsMeeting), so the
// work grows with the part, not the maze. Whatever falls outside `region`
// is the caller's to clip. False when `keepGoing` said stop.
bool PaintMazePart(QPainter& painter, const MazeScene& scene, const shape::Box& region, const PaintStyle& style,
                   const KeepDrawing& keepGoing = {});

} // namespace render
