#include "docview/shaped_picture.h"

#include <new>
#include <utility>

#include "docview/algorithm_choice.h"
#include "docview/mask_failure_text.h"
#include "res/string_table.h"
#include "res/window_texts.h"
#include "shape/graph_solution.h"

namespace docview {

// Doors are placed here rather than asked of MakeShapedMaze, so that doors
// chosen for another shape are dropped as the square grid's are, and a
// change of doors later takes the same way. The picture leaves a door's
// wall out by the scene's doors, so the carved maze needs no door opened.
ShapedPicture::Made ShapedPicture::Make(const ShapeOptions& options, const maze::MazeParameters& parameters,
                                        maze::Algorithm algorithm, std::uint32_t seed, int braidPercent,
                                        const ShapeDoors& doors, bool hardestDoors, bool withSolution,
                                        const maze::CarveProgress& progress) {
    shape::ShapedMazeRequest request;
    request.kind = options.kind;
    request.parameters = parameters;
    request.mask = options.mask;
    request.algorithm = algorithm;
    request.seed = seed;
    request.braid = braidPercent / 100.0;
    shape::ShapedMazeResult made = shape::MakeShapedMaze(request, {}, progress);
    if (!made.maze) return {std::nullopt, made.error};
    ShapedPicture picture(std::move(*made.maze), options, parameters);
    try {
        picture.outerSides_ = shape::OuterSides(picture.graph());
    } catch (const std::bad_alloc&) {
        return {std::nullopt, shape::ShapedMazeError::OutOfMemory};
    }
    std::optional<ShapeDoors> chosen = doors;
    if (hardestDoors) chosen = picture.HardestDoors();
    if (!chosen) return {std::nullopt, shape::ShapedMazeError::OutOfMemory};
    Marks marks;
    switch (picture.FindMarks(*chosen, withSolution, marks)) {
    case MarkResult::Done: break;
    case MarkResult::NoPath: return {std::nullopt, shape::ShapedMazeError::NoPath};
    case MarkResult::OutOfMemory: return {std::nullopt, shape::ShapedMazeError::OutOfMemory};
    }
    picture.SetMarks(std::move(marks));
    return {std::move(picture), shape::ShapedMazeError::None};
}

std::vector<shape::PlacedDoor> ShapedPicture::Place(const ShapeDoors& chosen, bool withSolution) const {
    const std::array<shape::PlacedDoor, 2> ends = shape::DefaultSolutionEnds(graph(), parts());
    std::vector<shape::PlacedDoor> placed;
    for (std::size_t which = 0; which < chosen.size(); ++which) {
        std::optional<shape::PlacedDoor> door;
        if (chosen[which]) door = shape::PlaceDoor(graph(), outerSides_, *chosen[which]).door;
        if (!door && withSolution) door = ends[which];
        if (door) placed.push_back(*door);
    }
    return placed;
}

ShapedPicture::MarkResult ShapedPicture::FindMarks(const ShapeDoors& chosen, bool withSolution, Marks& marks) const {
    marks.chosen = chosen;
    marks.doors = Place(chosen, withSolution);
    marks.solution.clear();
    if (marks.doors == marks_.doors) marks.solution = marks_.solution;
    if (!withSolution || !marks.solution.empty()) return MarkResult::Done;
    maze::Solution found = shape::SolveGraph(graph(), maze(), marks.doors[0], marks.doors[1]);
    if (found.result == maze::SolveResult::NoPath) return MarkResult::NoPath;
    if (found.result != maze::SolveResult::Found) return MarkResult::OutOfMemory;
    marks.solution = std::move(found.cells);
    return MarkResult::Done;
}

shape::ShapeScene ShapedPicture::Scene(const Marks& marks, bool withSolution) const {
    shape::ShapeScene scene;
    scene.graph = maze_.graph.get();
    scene.maze = &maze_.maze;
    scene.doors = marks.doors;
    if (withSolution) scene.solution = marks.solution;
    scene.wallWidth = options_.wallWidth;
    return scene;
}

ShapeDoors ShapedPicture::DoorsToWalk() const {
    ShapeDoors doors = marks_.chosen;
    const std::array<shape::PlacedDoor, 2> ends = shape::DefaultSolutionEnds(graph(), parts());
    const std::array<shape::PlacedDoor, 2> outer = shape::DefaultDoors(graph());
    for (std::size_t which = 0; which < doors.size(); ++which) {
        if (doors[which] && shape::PlaceDoor(graph(), outerSides_, *doors[which]).door) continue;
        doors[which].reset();
        const std::int32_t cell = ends[which].cell;
        if (cell == graph().CentreCell()) {
            doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Centre, 0};
            continue;
        }
        // The default door's own side when it is in this cell, else the
        // cell's first outer side round the outline.
        std::optional<std::int32_t> index;
        for (std::size_t i = 0; i < outerSides_.size(); ++i) {
            if (outerSides_[i].cell != cell) continue;
            if (!index || (outer[which].cell == cell && outerSides_[i].side == outer[which].side))
                index = static_cast<std::int32_t>(i);
        }
        if (index) doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, *index};
    }
    return doors;
}

std::array<shape::PlacedDoor, 2> ShapedPicture::Ends() const {
    const std::vector<shape::PlacedDoor> placed = Place(marks_.chosen, true);
    return {placed[0], placed[1]};
}

std::optional<ShapeDoors> ShapedPicture::HardestDoors() const {
    const auto longest = shape::LongestDoors(graph(), maze(), parts());
    if (!longest) return std::nullopt;
    ShapeDoors doors;
    for (std::size_t which = 0; which < doors.size(); ++which) {
        const shape::PlacedDoor& door = (*longest)[which];
        for (std::size_t i = 0; i < outerSides_.size(); ++i)
            if (outerSides_[i].cell == door.cell && outerSides_[i].side == door.side)
                doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, static_cast<std::int32_t>(i)};
    }
    return doors;
}

shape::GraphStats ShapedPicture::Stats() const {
    const std::vector<shape::PlacedDoor> doors = Place(marks_.chosen, true);
    if (doors == marks_.doors && !marks_.solution.empty())
        return shape::ComputeGraphStats(graph(), maze(), marks_.solution);
    return shape::ComputeGraphStats(graph(), maze(), doors[0], doors[1]);
}

QString ShapedMazeFailureText(shape::ShapedMazeError error, const ShapeOptions& options, maze::Algorithm algorithm) {
    using namespace res::texts;
    switch (error) {
    case shape::ShapedMazeError::SquareGridOnly:
        return Text(kSquareGridOnly).arg(res::TableString(AlgorithmCommand(algorithm)).section(QLatin1Char('\n'), 1, 1));
    case shape::ShapedMazeError::TooManyCells: return Text(kShapeTooManyCells);
    case shape::ShapedMazeError::BadMask:
        // The reason is only in English; reading the outline again tells
        // which it is. Should it read now, it was missing for a moment.
        if (options.mask) {
            const shape::MaskResult again = shape::MakeMask(*options.mask);
            if (!again.ok()) return MaskFailureText(again.error, *options.mask);
        }
        return Text(kMaskUnreadable).arg(options.mask ? QString::fromStdString(options.mask->value) : QString());
    case shape::ShapedMazeError::EmptyMask: return Text(kMaskNoDarkCell);
    case shape::ShapedMazeError::BadDoor: return Text(kShapeBadDoor);
    case shape::ShapedMazeError::NoPath: return Text(kShapeNoPath);
    case shape::ShapedMazeError::OutOfMemory:
    case shape::ShapedMazeError::Cancelled:
    case shape::ShapedMazeError::None: break;
    }
    return Text(kMemoryError);
}

} // namespace docview
