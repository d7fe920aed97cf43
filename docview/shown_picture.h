#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "docview/shaped_picture.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"
#include "platform/raster/band_source.h"
#include "platform/raster/color.h"

namespace docview {

// The pictures the view shows, made a band at a time from the maze they
// share, so that the view's tiles can be made on another thread while the
// view goes on to another maze: each picture keeps its maze, its doors and
// its solution alive for as long as it is used.

// The picture of a rectangular maze with `doors` and, when not empty, the
// `solution` between them, for a display of `depth` in a window of
// `windowColor`. The doors must fit the maze's grid.
std::shared_ptr<const platform::BandSource> SquarePicture(std::shared_ptr<const maze::CarvedMaze> maze,
                                                          const maze::MazeParameters& parameters,
                                                          platform::ColorRef windowColor, int depth,
                                                          const maze::Doors& doors,
                                                          std::vector<std::int32_t> solution);

// The picture of a maze of any shape with `marks`, its solution only
// `withSolution`; null when memory for it cannot be had.
std::shared_ptr<const platform::BandSource> ShapePicture(std::shared_ptr<const ShapedPicture> maze,
                                                         ShapedPicture::Marks marks, bool withSolution,
                                                         platform::ColorRef windowColor, int depth);

} // namespace docview
