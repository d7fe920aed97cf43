/*
 * Fits the square grid of a CarvedMaze to the cell interface BraidCells expects, so Braid runs the
 * shared braiding rules on it.
 */
#include "maze/braid.h"

#include "maze/braid_rules.h"
#include "maze/carve/carving_kit.h"
#include "maze/open_sides.h"

namespace maze {

namespace {

// The square grid's cells for BraidCells, sides tried Up, Down, Left, Right.
class GridCells {
public:
    GridCells(CarvedMaze& maze, const OpeningSink& sink) : maze_(maze), sink_(sink) {}

    std::int64_t cellCount() const { return maze_.cellCount(); }
    // Counted from the maze at each call, so walls opened earlier in the same run are taken into
    // account.
    bool IsDeadEnd(std::int32_t cell) const { return OpenSideCountOf(maze_, cell) == 1; }
    template <class Visit>
    void ForEachClosedSide(std::int32_t cell, Visit&& visit) const {
        for (int side = 0; side < 4; ++side) {
            // A negative neighbour means there is no cell on that side, so outer walls are not
            // offered.
            const std::int32_t neighbour = maze_.Neighbour(cell, kSides[side]);
            if (neighbour >= 0 && !maze_.IsOpen(cell, kSides[side])) visit(side, neighbour);
        }
    }
    void Open(std::int32_t cell, int side) { carve::OpenWall(maze_, WallOpening{cell, kSides[side]}, sink_); }

private:
    // This order decides which wall a draw picks; changing it changes the maze a seed gives.
    static constexpr Direction kSides[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    CarvedMaze& maze_;
    const OpeningSink& sink_;
};

} // namespace

BraidResult Braid(CarvedMaze& maze, double share, std::uint32_t seed, const OpeningSink& sink) {
    GridCells cells(maze, sink);
    return BraidCells(cells, share, seed);
}

} // namespace maze
