#pragma once

#include "bmpfile/bitmap_stream.h"
#include "platform/raster/color.h"
#include "render/maze_scene.h"
#include "render/picture_lines.h"

namespace render {

// Writes the scene as an SVG document to `sink`, in order and a large piece
// at a time, holding no more of it than a piece: the picture's own
// coordinate system, width + 30 by height + 30 units, one unit one pixel at
// 96 dpi, over a `background` rectangle; the walls as one line per straight
// run (through the bitmap's pixel centres, square ends, 1 unit wide), the
// doors open, and the solution as the painter draws it. `progress` hears
// after each batch of lines how far the drawing is (see DrawProgress).
// Returns Written, SinkFailed when the sink refused a piece, OutOfMemory,
// or Cancelled when `progress` asked to stop, with the document unfinished.
bmp::StreamResult StreamSvg(const MazeScene& scene, platform::ColorRef background, const bmp::ByteSink& sink,
                            const DrawProgress& progress = {});

} // namespace render
