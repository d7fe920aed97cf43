#pragma once

#include <QPageLayout>
#include <optional>

#include "render/maze_scene.h"
#include "render/picture_lines.h"
#include "render/shape_picture.h"

class QIODevice;

namespace render {

// Writes the scene as a one-page PDF document to `device` (open for
// writing): A4, turned as `orientation` says or, without one, the way that
// shows the picture larger (LargerOrientation), the picture fitted to the page inside 10 mm margins
// and centred there. `progress` hears after each batch of lines how far the
// painting is (see DrawProgress). Returns false when the document could not
// be started or finished, or when `progress` asked to stop (the document is
// then ended with its page in part); write errors of the device are the
// device's to report. Throws std::bad_alloc when memory runs out.
bool WritePdf(QIODevice& device, const MazeScene& scene, const DrawProgress& progress = {},
              std::optional<QPageLayout::Orientation> orientation = {});
// The same for a maze of any shape.
bool WritePdf(QIODevice& device, const ShapePicture& picture, std::optional<QPageLayout::Orientation> orientation = {});

} // namespace render
