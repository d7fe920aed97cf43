#pragma once

#include <QPageLayout>
#include <optional>
#include <functional>
#include <string>

#include <QString>

#include "formats/output_formats.h"
#include "platform/pages/page_source.h"
#include "platform/raster/color.h"
#include "render/picture.h"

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

// Saves `picture` at `path` as an SVG document (over `background`) or a
// PDF page, as `format` says. `progress` hears from the picture's sources
// how far the drawing is and may stop it. The file is replaced whole and
// only once all of it is written: on any failure, running out of memory
// (the sources' included) and cancelling included, an existing file at
// `path` is left as it was and no temporary file stays behind. A format of
// another family is refused without touching `path`. A PDF page is turned
// as `pdfOrientation` says, or without one the way that shows the picture
// larger.
VectorWriteResult WriteVectorFile(VectorFormat format, const Picture& picture, platform::ColorRef background,
                                  const std::string& path, const DrawProgress& progress = {},
                                  std::optional<QPageLayout::Orientation> pdfOrientation = {});

// Saves every page of `source` at `path` as one PDF document titled
// `title`, a page at a time, replacing any file there only once all of it
// is written, as above. `progress` hears after each page how many are
// written of how many, and may stop it.
VectorWriteResult WritePagesFile(const platform::PageSource& source, const QString& title, const std::string& path,
                                 const std::function<bool(int written, int total)>& progress = {});

} // namespace render
