#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "docview/shown_maze.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/maze_marks.h"

namespace docview {

// The square grid's maze as the view shows it: the carved maze, one byte a
// cell, its doors and, once found, the solution between them (or between
// the top-left and the bottom-right cell where a door is missing).
class SquarePicture final : public ShownMaze {
public:
    // Carves `setting`'s maze with its origin, opens its share of dead
    // ends, places `doors`' square grid's doors (which must fit the grid),
    // or with 最难 its own hardest, and finds the solution when asked.
    static Made Make(const Setting& setting, const ChosenDoors& doors, bool withSolution,
                     const maze::CarveProgress& progress);

    SquarePicture(const Setting& setting, std::shared_ptr<const maze::CarvedMaze> carved, const maze::Doors& doors,
                  std::vector<std::int32_t> solution)
        : ShownMaze(setting), carved_(std::move(carved)), doors_(doors), solution_(std::move(solution)) {}

    const maze::CarvedMaze& carved() const { return *carved_; }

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
    maze::MazeMarks Marks(bool withSolution) const;

    std::shared_ptr<const maze::CarvedMaze> carved_;
    maze::Doors doors_;
    std::vector<std::int32_t> solution_;  // empty until found
};

} // namespace docview
