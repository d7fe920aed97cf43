#pragma once

#include <QPageLayout>
#include <optional>

#include "render/picture.h"

class QIODevice;

namespace render {

// Writes `picture` as a one-page PDF document to `device` (open for
// writing): A4, turned as `orientation` says or, without one, the way that
// shows the picture larger (LargerOrientation), the picture fitted to the
// page inside 10 mm margins and centred there, drawn as PaintPicture paints
// it with the walls as PaintFitted reckons them. `progress` hears from the
// sources how far the drawing is. Returns false when the document could
// not be started or finished, or when `progress` asked to stop (the
// document is then ended with its page in part); write errors of the
// device are the device's to report. Throws std::bad_alloc when memory
// runs out.
bool WritePdf(QIODevice& device, const Picture& picture, const DrawProgress& progress = {},
              std::optional<QPageLayout::Orientation> orientation = {});

} // namespace render
