#pragma once

#include <cstdint>
#include <functional>

#include "bmpfile/bitmap_stream.h"
#include "mazedata/text_sink.h"
#include "platform/raster/color.h"

// The pieces of SVG text that every vector picture of a maze writes alike,
// so that square and shaped mazes come out as documents of one form.
namespace render {

// A number in its shortest exact form: whole numbers and halves come out
// as "16" and "15.5".
mazedata::TextSink& SvgNumber(mazedata::TextSink& out, double number);

// "#rrggbb".
mazedata::TextSink& SvgColour(mazedata::TextSink& out, platform::ColorRef color);

// Writes a whole document to `sink`, in pieces as it is made: its start
// for a picture `width` by `height` units (one unit one pixel at 96 dpi)
// with a `background` rectangle over all of it, what `body` writes (false
// when the sink refused a piece), and its end. Returns Written, SinkFailed,
// or OutOfMemory when memory ran out anywhere in it.
bmp::StreamResult StreamSvgDocument(const bmp::ByteSink& sink, std::int64_t width, std::int64_t height,
                                    platform::ColorRef background,
                                    const std::function<bool(mazedata::TextSink&)>& body);

// Opens the group the walls' paths go in: black lines `width` units wide,
// square ends and mitred corners, so thick walls meet without notches.
void OpenSvgWallGroup(mazedata::TextSink& out, double width);

// Starts a solution polyline up to its points attribute, which the caller
// fills and closes with "\"/>". Flat ends stop exactly on the outer wall's
// line at a door; a `dot` (a path of one cell and no door) gets round ends.
void OpenSvgSolutionPolyline(mazedata::TextSink& out, platform::ColorRef color, double width, bool dot);

} // namespace render
