#pragma once

#include <string>

#include "platform/raster/color.h"
#include "render/maze_scene.h"

namespace render {

enum class VectorFormat { Svg, Pdf };

struct VectorWriteResult {
    bool ok = true;
    std::string reason;  // when not ok: what failed, in English
    int code = 0;        // when a file operation failed: the system's error number
    bool outOfMemory = false;  // when not ok: memory ran out while writing
};

// Saves the scene at `path` as an SVG document (over `background`) or a PDF
// page. The file is replaced whole and only once all of it is written: on
// any failure, running out of memory included, an existing file at `path`
// is left as it was and no temporary file stays behind.
VectorWriteResult WriteVectorFile(VectorFormat format, const MazeScene& scene, platform::ColorRef background,
                                  const std::string& path);

} // namespace render
