#pragma once

#include <cstdint>

#include "maze/maze_parameters.h"
#include "shape/make_shape.h"

namespace shape {

// Whether a picture of these parameters can show a maze of the shape at
// all: cells under a pixel across have their walls fall on one another,
// and walls too thick for the cells meet across them. Told from the shape
// alone, before any carving, which may take minutes for such a grid.
enum class PictureRoom { Enough, CellsBelowAPixel, WallsMeet };

PictureRoom RoomInPicture(ShapeKind kind, const maze::MazeParameters& parameters, std::int32_t wallWidth);

} // namespace shape
