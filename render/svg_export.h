#pragma once

#include <QColor>

#include "render/maze_scene.h"

class QIODevice;

namespace render {

// Writes the scene as an SVG document to `device` (open for writing): the
// picture's own coordinate system, width + 30 by height + 30 units, one unit
// one pixel at 96 dpi, over a `background` rectangle (none when invalid).
// Returns false when the document could not be started or finished; write
// errors of the device are the device's to report.
bool WriteSvg(QIODevice& device, const MazeScene& scene, const QColor& background);

} // namespace render
