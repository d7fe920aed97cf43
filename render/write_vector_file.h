#pragma once

#include <string>

#include "platform/raster/color.h"
#include "render/maze_scene.h"
#include "render/shape_picture.h"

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
// The same for a maze of any shape; the picture's sources running out of
// memory count as memory running out while writing.
VectorWriteResult WriteVectorFile(VectorFormat format, const ShapePicture& picture, platform::ColorRef background,
                                  const std::string& path);

} // namespace render
