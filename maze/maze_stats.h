#pragma once

#include <cstdint>
#include <span>

#include "maze/breadth_first.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/grid.h"
#include "maze/solution_path.h"

namespace maze {

// The figures puzzle makers tell a maze's difficulty by, on any kind of
// grid. Open sides are sides between cells: doors are not counted, so the
// figures of the walls do not change with the doors.
struct MazeFigures {
    SolveResult result = SolveResult::OutOfMemory;  // the rest holds only when Found
    std::int64_t cells = 0;
    std::int64_t openings = 0;   // open sides between cells
    std::int64_t deadEnds = 0;   // cells with exactly one open side
    std::int64_t junctions = 0;  // cells with three or more
    // Cells on the solution, both ends counted.
    std::int64_t solutionLength = 0;
    // Cells on the solution, but its ends, that it does not go straight
    // through (GoesStraight): on the square grid, steps in another direction
    // than the step before; a triangle has no side across, so the solution
    // turns in each of its cells.
    std::int64_t solutionTurns = 0;
    // Cells on the solution, but its last, where one walking it has more than
    // one open side to go on by, the one just come through not counted.
    std::int64_t decisions = 0;
    // The most steps one can walk away from the solution: the largest
    // breadth-first distance from the solution's cells of any cell of the
    // solution's part.
    std::int64_t longestFalseBranch = 0;
};

// The figures of a square maze, with its grid and the doors it is shown with.
struct MazeStats : MazeFigures {
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    // The solution runs between the cells EntranceCell and ExitCell name,
    // as the picture draws it.
    Doors doors;
};

namespace detail {

template <Grid G, OpenSides M>
int InnerDegree(const G& grid, const M& sides, std::int32_t cell) {
    return OpenCount(OpenInnerSides(grid, sides, cell));
}

template <Grid G, OpenSides M>
void CountSides(const G& grid, const M& sides, MazeFigures& figures) {
    figures.cells = grid.cellCount();
    std::int64_t openSides = 0;
    for (std::int32_t cell = 0; cell < figures.cells; ++cell) {
        const int open = InnerDegree(grid, sides, cell);
        openSides += open;
        figures.deadEnds += open == 1 ? 1 : 0;
        figures.junctions += open >= 3 ? 1 : 0;
    }
    figures.openings = openSides / 2;
}

// The open side of `cell` that leads to `other`.
template <Grid G, OpenSides M>
int SideTowards(const G& grid, const M& sides, std::int32_t cell, std::int32_t other) {
    const int count = grid.SideCount(cell);
    for (int side = 0; side < count; ++side)
        if (sides.IsOpen(cell, side) && grid.Neighbour(cell, side) == other) return side;
    return kOutside;
}

template <GridGeometry G, OpenSides M>
void WalkSolution(const G& grid, const M& sides, std::span<const std::int32_t> solution, MazeFigures& figures) {
    figures.solutionLength = static_cast<std::int64_t>(solution.size());
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
        const std::int32_t cell = solution[i];
        const int cameThrough = i > 0 ? 1 : 0;
        if (InnerDegree(grid, sides, cell) - cameThrough > 1) ++figures.decisions;
        if (i == 0) continue;
        const int entered = SideTowards(grid, sides, cell, solution[i - 1]);
        const int left = SideTowards(grid, sides, cell, solution[i + 1]);
        if (!GoesStraight(grid, cell, entered, left)) ++figures.solutionTurns;
    }
}

} // namespace detail

// The figures of `sides` over `grid` with the solution already found:
// `solution` runs from one end to the other, each cell next to the one
// before. Needs a byte a cell (plus the cells of two distance levels);
// result OutOfMemory when that cannot be had.
template <GridGeometry G, OpenSides M>
MazeFigures ComputeFigures(const G& grid, const M& sides, std::span<const std::int32_t> solution) {
    MazeFigures figures;
    detail::CountSides(grid, sides, figures);
    detail::WalkSolution(grid, sides, solution, figures);
    const bool walked = WalkLevels(grid, sides, solution, [&figures](std::int32_t distance, std::span<const std::int32_t>) {
        figures.longestFalseBranch = distance;
        return true;
    });
    figures.result = walked ? SolveResult::Found : SolveResult::OutOfMemory;
    return figures;
}

// The same with the solution between cells `from` and `to` found first;
// NoPath when they lie in parts the maze does not join, and then only the
// counts of cells and sides hold.
template <GridGeometry G, OpenSides M>
MazeFigures ComputeFigures(const G& grid, const M& sides, std::int32_t from, std::int32_t to) {
    const Solution solution = SolvePath(grid, sides, from, to);
    if (solution.result == SolveResult::Found) return ComputeFigures(grid, sides, std::span(solution.cells));
    MazeFigures counted;
    detail::CountSides(grid, sides, counted);
    counted.result = solution.result;
    return counted;
}

// The figures of a square `maze` with `doors` (which must pass CheckDoor).
MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors);

// The same with the solution already found: `solution` runs from
// EntranceCell to ExitCell, each cell next to the one before.
MazeStats ComputeStats(const CarvedMaze& maze, const Doors& doors, std::span<const std::int32_t> solution);

} // namespace maze
