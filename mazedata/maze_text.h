#pragma once

#include <cstdint>
#include <span>

#include "bmpfile/bitmap_stream.h"
#include "maze/door.h"
#include "mazedata/maze_rows.h"

namespace mazedata {

// The maze as text for a terminal, two lines a row of cells and one more
// for the bottom wall: '+' at every corner, "--" for a wall across and two
// spaces for an opening, '|' for a wall down and a space for an opening,
// and inside each cell two spaces, or "()" for a cell of `solution`. The
// doors are openings in the outer wall. Written to `sink` row by row from
// `rows`; SinkFailed when the sink refuses a piece, OutOfMemory when the
// rows' buffers or the solution's sorted copy cannot be had.
bmp::StreamResult StreamText(maze::CellRowSource& rows, const maze::Doors& doors, std::span<const std::int32_t> solution,
                             const bmp::ByteSink& sink);

} // namespace mazedata
