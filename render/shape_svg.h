#pragma once

#include "bmpfile/bitmap_stream.h"
#include "platform/raster/color.h"
#include "render/shape_picture.h"

namespace render {

// Writes `picture` as an SVG document to `sink`, a large piece at a time as
// StreamSvg writes the square grid's: the picture's own coordinates over a
// `background` rectangle; the solution's polylines in its colour with round
// joins, under the walls; the walls in black, wallWidth units wide through
// the pixel centres, square ends and mitred corners, segments as lines and
// arcs as arc commands, walls that continue one another in one subpath.
// Positions are given to a thousandth of a pixel. Returns Written,
// SinkFailed when the sink refused a piece, or OutOfMemory, also when a
// source ran out of it.
bmp::StreamResult StreamShapeSvg(const ShapePicture& picture, platform::ColorRef background, const bmp::ByteSink& sink);

} // namespace render
