#pragma once

#include "bmpfile/bitmap_stream.h"
#include "platform/raster/color.h"
#include "render/picture.h"

namespace render {

// Writes `picture` as an SVG document to `sink`, in order and a large piece
// at a time, holding no more of it than a piece: the picture's own
// coordinate system, one unit one pixel at 96 dpi, over a `background`
// rectangle; the walls in black, wallWidth units wide through the pixel
// centres, square ends and mitred corners, segments as lines (a lattice
// run as one horizontal or vertical move) and arcs as arc commands, walls
// that continue one another in one subpath; the solution's polylines in
// its colour with round joins, under the walls or over them as the
// picture's rules say. Positions off the lattice are given to a thousandth
// of a pixel. `progress` hears from the sources how far the writing is.
// Returns Written, SinkFailed when the sink refused a piece, OutOfMemory,
// also when a source ran out of it, or Cancelled when `progress` asked to
// stop, with the document unfinished.
bmp::StreamResult StreamSvg(const Picture& picture, platform::ColorRef background, const bmp::ByteSink& sink,
                            const DrawProgress& progress = {});

} // namespace render
