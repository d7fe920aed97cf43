#pragma once

#include <variant>

#include "maze/maze_parameters.h"
#include "render/maze_scene.h"
#include "shape/shape_scene.h"

namespace cli {

// What the picture of a maze of either kind is drawn from, as halvek-cli
// hands it to its vector module: the square grid's scene, or a graph's
// scene drawn in the picture of `parameters`. Nothing is owned: the maze
// and its marks must outlive it.
struct PictureScene {
    std::variant<render::MazeScene, shape::ShapeScene> scene;
    maze::MazeParameters parameters;
};

} // namespace cli
