#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "docview/chosen_doors.h"
#include "docview/shape_choice.h"
#include "docview/shown_maze.h"
#include "maze/carve/algorithm.h"
#include "shape/graph_stats.h"
#include "shape/shape_doors.h"
#include "shape/shaped_maze.h"

namespace docview {

// A maze of any shape as the view shows it: the maze carved over its
// graph, the shape it was made as, its doors and, once found, the solution
// between them. The doors shown are the chosen ones that fit the shape;
// while the solution shows, it starts or ends without a door in the
// default door's cell.
class ShapedPicture final : public ShownMaze {
public:
    // Makes the maze of `options` in `setting`, places the doors of
    // `doors`' shaped part (with 最难 the maze's own HardestDoors instead)
    // and, when `withSolution`, finds the solution.
    static Made Make(const Setting& setting, const ShapeOptions& options, const ChosenDoors& doors, bool withSolution,
                     const maze::CarveProgress& progress);

    // The doors a picture shows and the solution between them.
    struct Marks {
        ShapeDoors chosen;                     // as the user chose them
        std::vector<shape::PlacedDoor> doors;  // as placed: the entrance, then the exit
        std::vector<std::int32_t> solution;    // between the doors; empty until asked for
    };

    const shape::MazeGraph& graph() const { return *carved_->maze.graph; }
    const shape::GraphMaze& maze() const { return carved_->maze.maze; }
    std::int32_t parts() const { return carved_->maze.parts; }
    const ShapeOptions& options() const { return options_; }
    const maze::MazeParameters& parameters() const { return setting().parameters; }
    const Marks& marks() const { return marks_; }
    // The number of outer sides a door can be placed in.
    std::int64_t OuterSideCount() const { return static_cast<std::int64_t>(carved_->outerSides.size()); }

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

    ChosenDoors WithDoors(ChosenDoors chosen) const override;
    ChosenDoors WithDoorsToWalk(ChosenDoors chosen) const override;
    std::optional<ChosenDoors> WithHardestDoors(ChosenDoors chosen) const override;
    Marked WithMarks(const ChosenDoors& chosen, bool withSolution) const override;
    std::shared_ptr<const platform::BandSource> Bands(bool withSolution) const override;
    render::Picture Lines(bool withSolution) const override;
    Figures Statistics() const override;
    double CellPixels() const override;
    Landmarks LandmarksOf(bool withSolution) const override;
    std::unique_ptr<DoorsDialogBase> DoorsDialog(QWidget* parent) const override;
    std::unique_ptr<MazePlay> StartPlay() const override;

private:
    // What every maze marked from the one carved shares.
    struct Carved {
        shape::ShapedMaze maze;
        std::vector<shape::SideOpening> outerSides;
    };

    ShapedPicture(const Setting& setting, std::shared_ptr<const Carved> carved, const ShapeOptions& options,
                  Marks marks)
        : ShownMaze(setting), carved_(std::move(carved)), options_(options), marks_(std::move(marks)) {}
    // The doors `chosen` places in this shape (those that fit), with the
    // default ends of a solution in the places left empty when `withSolution`.
    std::vector<shape::PlacedDoor> Place(const ShapeDoors& chosen, bool withSolution) const;
    // The marks of `chosen` doors and, when `withSolution`, the solution
    // between them, into `marks`; the solution found before is kept for the
    // same doors.
    MarkResult FindMarks(const ShapeDoors& chosen, bool withSolution, Marks& marks) const;
    // What a picture with this maze's marks, with or without its solution,
    // is drawn from; it refers to this picture.
    shape::ShapeScene Scene(bool withSolution) const;
    // The figures of the maze between the doors shown, or the default
    // ends in the places where none is chosen.
    shape::GraphStats Stats() const;

    std::shared_ptr<const Carved> carved_;
    ShapeOptions options_;
    Marks marks_;
};

// The Chinese sentence for a maze of `options` that could not be made with
// `algorithm`; `error` is neither None nor Cancelled.
QString ShapedMazeFailureText(shape::ShapedMazeError error, const ShapeOptions& options, maze::Algorithm algorithm);

} // namespace docview
