#pragma once

#include <cstdint>

#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"
#include "maze/pixel_lattice.h"
#include "shape/passages.h"
#include "shape/shape_scene.h"

namespace shape {

// The square grid's compact table walked as passages, its sides in the
// order the grid as a graph has them: up, right, down, left. Nothing is
// copied: the maze must outlive this.
class SquarePassages : public Passages {
public:
    enum SideIndex { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

    // `parameters` must pass CheckParameters and be the maze's.
    SquarePassages(const maze::CarvedMaze& maze, const maze::MazeParameters& parameters);

    std::int32_t cellCount() const override { return static_cast<std::int32_t>(maze_.cellCount()); }
    int SideCount(std::int32_t) const override { return 4; }
    std::int32_t Through(std::int32_t cell, int side) const override;
    Point Centre(std::int32_t cell) const override;
    Point SideMiddle(std::int32_t cell, int side) const override;
    std::int32_t CellAt(Point point, std::int32_t near) const override;

    // The side index of a door's outward side, and the door as placed.
    static int SideOf(maze::Direction direction);
    PlacedDoor Place(const maze::Door& door) const;

private:
    const maze::CarvedMaze& maze_;
    maze::Lattice lattice_;
};

} // namespace shape
