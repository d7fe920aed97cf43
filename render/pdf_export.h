#pragma once

#include "render/maze_scene.h"
#include "render/shape_picture.h"

class QIODevice;

namespace render {

// Writes the scene as a one-page PDF document to `device` (open for
// writing): A4, turned the way that shows the picture larger
// (LargerOrientation), the picture fitted to the page inside 10 mm margins
// and centred there. Returns
// false when the document could not be started or finished; write errors
// of the device are the device's to report. Throws std::bad_alloc when
// memory runs out.
bool WritePdf(QIODevice& device, const MazeScene& scene);
// The same for a maze of any shape.
bool WritePdf(QIODevice& device, const ShapePicture& picture);

} // namespace render
