#include "docview/shown_maze.h"

#include "docview/shaped_picture.h"
#include "docview/square_picture.h"

namespace docview {
namespace {

// The doors of `doors` that fit a grid of cols × rows cells.
maze::Doors DoorsFitting(const maze::Doors& doors, std::int32_t cols, std::int32_t rows) {
    const auto fitting = [&](const std::optional<maze::Door>& door) -> std::optional<maze::Door> {
        if (door && maze::CheckDoor(*door, cols, rows) == maze::DoorError::None) return door;
        return std::nullopt;
    };
    return {fitting(doors.entrance), fitting(doors.exit)};
}

} // namespace

// The square grid's doors are fitted to every new grid, whatever its kind,
// so that they never name a place outside the next rectangle.
ShownMaze::Made ShownMaze::Make(const Request& request, const maze::CarveProgress& progress) {
    ChosenDoors doors = request.doors;
    const maze::MazeParameters& parameters = request.setting.parameters;
    doors.square = DoorsFitting(doors.square, parameters.m_nCols, parameters.m_nRows);
    Made made = request.shape.IsPlain()
                    ? SquarePicture::Make(request.setting, doors, request.withSolution, progress)
                    : ShapedPicture::Make(request.setting, request.shape, doors, request.withSolution, progress);
    if (made.maze) made.doors = made.maze->WithDoors(doors);
    return made;
}

std::optional<std::int64_t> ShownMaze::StepsOf(const maze::Solution& solution) {
    if (solution.result != maze::SolveResult::Found || solution.cells.empty()) return std::nullopt;
    return static_cast<std::int64_t>(solution.cells.size()) - 1;
}

} // namespace docview
