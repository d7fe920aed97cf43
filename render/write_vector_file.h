#pragma once

#include <QPageLayout>
#include <optional>
#include <functional>
#include <string>

#include <QString>

#include "formats/output_formats.h"
#include "platform/pages/page_source.h"
#include "platform/raster/color.h"
#include "render/maze_scene.h"
#include "render/picture_lines.h"
#include "render/shape_picture.h"

namespace render {

// A format of formats::kOutputFormats; those of the vector family are written here.
using VectorFormat = formats::Format;

struct VectorWriteResult {
    bool ok = true;
    std::string reason;  // when not ok: what failed, in English
    int code = 0;        // when a file operation failed: the system's error number
    bool outOfMemory = false;  // when not ok: memory ran out while writing
    bool cancelled = false;    // when not ok: the progress asked to stop
};

// Saves the scene at `path` as an SVG document (over `background`) or a PDF
// page, as `format` says. `progress` hears after each batch of lines how far
// the drawing is (see DrawProgress) and may stop it. The file is replaced
// whole and only once all of it is written: on any failure, running out of
// memory and cancelling included, an existing file at `path` is left as it
// was and no temporary file stays behind. A format of another family is
// refused without touching `path`. A PDF page is turned as `pdfOrientation`
// says, or without one the way that shows the picture larger.
VectorWriteResult WriteVectorFile(VectorFormat format, const MazeScene& scene, platform::ColorRef background,
                                  const std::string& path, const DrawProgress& progress = {},
                                  std::optional<QPageLayout::Orientation> pdfOrientation = {});
// The same for a maze of any shape; the picture's sources running out of
// memory count as memory running out while writing.
// `progress` hears how many walls are drawn of about how many (the
// picture's wallEstimate) and may stop it, as above.
VectorWriteResult WriteVectorFile(VectorFormat format, const ShapePicture& picture, platform::ColorRef background,
                                  const std::string& path, const DrawProgress& progress = {},
                                  std::optional<QPageLayout::Orientation> pdfOrientation = {});

// Saves every page of `source` at `path` as one PDF document titled
// `title`, a page at a time, replacing any file there only once all of it
// is written, as above. `progress` hears after each page how many are
// written of how many, and may stop it.
VectorWriteResult WritePagesFile(const platform::PageSource& source, const QString& title, const std::string& path,
                                 const std::function<bool(int written, int total)>& progress = {});

} // namespace render
