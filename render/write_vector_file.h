#pragma once

#include <string>

#include "formats/output_formats.h"
#include "platform/raster/color.h"
#include "render/maze_scene.h"

namespace render {

// A format of formats::kOutputFormats; those of the vector family are written here.
using VectorFormat = formats::Format;

struct VectorWriteResult {
    bool ok = true;
    std::string reason;  // when not ok: what failed, in English
    int code = 0;        // when a file operation failed: the system's error number
    bool outOfMemory = false;  // when not ok: memory ran out while writing
};

// Saves the scene at `path` as an SVG document (over `background`) or a PDF
// page, as `format` says. The file is replaced whole and only once all of
// it is written: on any failure, running out of memory included, an
// existing file at `path` is left as it was and no temporary file stays
// behind. A format of another family is refused without touching `path`.
VectorWriteResult WriteVectorFile(VectorFormat format, const MazeScene& scene, platform::ColorRef background,
                                  const std::string& path);

} // namespace render
