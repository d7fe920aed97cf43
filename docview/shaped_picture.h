#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "docview/shape_choice.h"
#include "maze/carve/algorithm.h"
#include "maze/maze_parameters.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/color.h"
#include "platform/raster/raster.h"
#include "shape/graph_stats.h"
#include "shape/shape_bands.h"
#include "shape/shape_doors.h"
#include "shape/shaped_maze.h"

namespace docview {

// The entrance and the exit of a maze of any shape as the user chose them;
// none for either: no door there.
using ShapeDoors = std::array<std::optional<shape::ShapeDoor>, 2>;

// A maze of any shape as the view shows it: the maze, what it was made
// from, its doors and, once found, the solution between them. The doors
// shown are the chosen ones that fit the shape; while the solution shows,
// it starts or ends without a door in the default door's cell.
class ShapedPicture {
public:
    struct Made;
    // Makes the maze of `options` over `parameters` (which must pass
    // CheckParameters) with `algorithm`, `seed` and `braidPercent`, places the
    // doors (with `hardestDoors`, the maze's own HardestDoors instead) and,
    // when `withSolution`, finds the solution. `progress` hears the
    // carving and may cancel it.
    static Made Make(const ShapeOptions& options, const maze::MazeParameters& parameters, maze::Algorithm algorithm,
                     std::uint32_t seed, int braidPercent, const ShapeDoors& doors, bool hardestDoors,
                     bool withSolution,
                     const maze::CarveProgress& progress);

    // The doors a picture shows and the solution between them.
    struct Marks {
        ShapeDoors chosen;                     // as the user chose them
        std::vector<shape::PlacedDoor> doors;  // as placed: the entrance, then the exit
        std::vector<std::int32_t> solution;    // between the doors; empty until asked for
    };

    const shape::MazeGraph& graph() const { return *maze_.graph; }
    const shape::GraphMaze& maze() const { return maze_.maze; }
    std::int32_t parts() const { return maze_.parts; }
    const ShapeOptions& options() const { return options_; }
    const maze::MazeParameters& parameters() const { return parameters_; }
    const Marks& marks() const { return marks_; }
    // The number of outer sides a door can be placed in.
    std::int64_t OuterSideCount() const { return static_cast<std::int64_t>(outerSides_.size()); }

    enum class MarkResult { Done, NoPath, OutOfMemory };
    // The marks of `chosen` doors and, when `withSolution`, the solution
    // between them, into `marks`; the solution found before is kept for the
    // same doors.
    MarkResult FindMarks(const ShapeDoors& chosen, bool withSolution, Marks& marks) const;
    void SetMarks(Marks marks) { marks_ = std::move(marks); }

    // What a picture with `marks`, with or without its solution, is drawn
    // from; it refers to this picture and `marks`, which must outlive it.
    shape::ShapeScene Scene(const Marks& marks, bool withSolution) const;
    shape::ShapeScene Scene(bool withSolution) const { return Scene(marks_, withSolution); }

    // The chosen doors with each missing one filled in as a door in the
    // default end's cell (its outer side, or the centre), for a walk from
    // entrance to exit; a default end with neither stays missing.
    ShapeDoors DoorsToWalk() const;
    // Where a solution of the chosen doors begins and ends: the entrance
    // and the exit as placed, or the default ends where none is chosen.
    std::array<shape::PlacedDoor, 2> Ends() const;

    // The doors at the ends of the longest path between two outer sides,
    // named as the doors dialog names them; nothing without the memory.
    std::optional<ShapeDoors> HardestDoors() const;

    // The figures of the maze between the doors shown, or the default
    // ends in the places where none is chosen.
    shape::GraphStats Stats() const;

private:
    ShapedPicture(shape::ShapedMaze maze, const ShapeOptions& options, const maze::MazeParameters& parameters)
        : maze_(std::move(maze)), options_(options), parameters_(parameters) {}
    // The doors `chosen` places in this shape (those that fit), with the
    // default ends of a solution in the places left empty when `withSolution`.
    std::vector<shape::PlacedDoor> Place(const ShapeDoors& chosen, bool withSolution) const;

    shape::ShapedMaze maze_;
    ShapeOptions options_;
    maze::MazeParameters parameters_;
    std::vector<shape::SideOpening> outerSides_;
    Marks marks_;
};

struct ShapedPicture::Made {
    std::optional<ShapedPicture> picture;  // set exactly when error is None
    shape::ShapedMazeError error = shape::ShapedMazeError::None;
};

// The Chinese sentence for a maze of `options` that could not be made with
// `algorithm`; `error` is neither None nor Cancelled.
QString ShapedMazeFailureText(shape::ShapedMazeError error, const ShapeOptions& options, maze::Algorithm algorithm);

} // namespace docview
