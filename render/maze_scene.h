#pragma once

#include "maze/carved_maze.h"
#include "maze/maze_marks.h"
#include "maze/maze_parameters.h"

namespace render {

// What a vector picture is painted from: the carved maze (not owned, it
// must outlive the scene), the picture's parameters, which must pass
// CheckParameters and match the maze's grid, and what to mark on it.
struct MazeScene {
    const maze::CarvedMaze* maze = nullptr;
    maze::MazeParameters parameters;
    maze::MazeMarks marks;
};

} // namespace render
