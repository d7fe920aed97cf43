/*
 * Makes a square-grid maze and gives it out as bands, line drawings, landmarks, figures and play.
 * Make runs carving, braiding, door placing and solving in that order, since each step works on
 * the passages the one before it left. The methods here leave a finished picture as it is:
 * WithMarks builds another one over the same shared carved maze. The methods returning ChosenDoors
 * merely propose doors, which take effect once handed to WithMarks.
 */
#include "docview/square_picture.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "docview/doors_dialog.h"
#include "docview/maze_play.h"
#include "docview/shown_picture.h"
#include "docview/statistics_dialog.h"
#include "maze/braid.h"
#include "maze/carve/algorithm.h"
#include "maze/longest_doors.h"
#include "maze/maze_bands.h"
#include "maze/maze_stats.h"
#include "maze/pixel_lattice.h"
#include "shape/square_passages.h"

namespace docview {

ShownMaze::Made SquarePicture::Make(const Setting& setting, const ChosenDoors& doors, bool withSolution,
                                    const maze::CarveProgress& progress) {
    const maze::MazeParameters& p = setting.parameters;
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
    if (!carved) return {};
    const MazeOrigin& origin = setting.origin;
    const maze::CarveResult result = maze::CarveWith(origin.algorithm, *carved, origin.seed, {}, progress);
    // Some algorithms need working memory of their own, which may fail.
    if (result == maze::CarveResult::OutOfMemory) return {};
    // An empty Made stands for the failures elsewhere in this method, so a stopped carving must be
    // told apart by its own outcome.
    if (result != maze::CarveResult::Done) return Made::Failed(Outcome::Cancelled);
    // Braiding comes before the doors and the solution, because opening dead ends changes
    // distances and may add shorter ways. A percentage of 25 is passed as the share 0.25, with the
    // seed that carved the maze.
    if (origin.braidPercent > 0 &&
        maze::Braid(*carved, origin.braidPercent / 100.0, origin.seed).status != maze::BraidStatus::Done)
        return {};
    maze::Doors placed = doors.square;
    // The hardest doors override the ones passed in, and the solution below then runs between
    // them.
    if (doors.hardest) {
        const std::optional<maze::Doors> hardest = maze::LongestDoors(*carved);
        if (!hardest) return {};
        placed = *hardest;
    }
    std::vector<std::int32_t> solution;
    if (withSolution) {
        maze::Solution found = maze::Solve(*carved, placed);
        if (found.result != maze::SolveResult::Found) return {};
        solution = std::move(found.cells);
    }
    // From here on the maze is const and shared, which lets pictures made by WithMarks reuse it
    // without copying the cells.
    auto shared = std::make_shared<const maze::CarvedMaze>(std::move(*carved));
    return Made::Shown(std::make_shared<const SquarePicture>(setting, std::move(shared), placed, std::move(solution)));
}

// The span points into solution_, so it must not outlive this picture. It is also empty when a
// solution is asked for but none has been found.
maze::MazeMarks SquarePicture::Marks(bool withSolution) const {
    return {doors_, withSolution ? std::span<const std::int32_t>(solution_) : std::span<const std::int32_t>()};
}

ChosenDoors SquarePicture::WithDoors(ChosenDoors chosen) const {
    chosen.square = doors_;
    return chosen;
}

// A missing door goes where the doors dialog first offers it: the entrance
// in the top of the top-left cell, the exit in the bottom of the
// bottom-right one, where a solution without doors begins and ends.
ChosenDoors SquarePicture::WithDoorsToWalk(ChosenDoors chosen) const {
    const maze::Door top{maze::Side::Top, 0}, bottom{maze::Side::Bottom, setting().parameters.m_nCols - 1};
    maze::Doors& walk = chosen.square = doors_;
    // The default place is swapped when the other door already stands there, so a door filled in
    // never lands on the one present. With the exit at top 0 in a grid of 20 columns, the missing
    // entrance goes to bottom 19. With both missing, the empty exit equals neither place, giving
    // entrance top 0 and then exit bottom 19.
    if (!walk.entrance) walk.entrance = walk.exit == top ? bottom : top;
    if (!walk.exit) walk.exit = walk.entrance == bottom ? top : bottom;
    return chosen;
}

// Nothing here changes; an empty result means the search failed, and the caller's choice is then
// not returned.
std::optional<ChosenDoors> SquarePicture::WithHardestDoors(ChosenDoors chosen) const {
    const std::optional<maze::Doors> hardest = maze::LongestDoors(*carved_);
    if (!hardest) return std::nullopt;
    chosen.square = *hardest;
    return chosen;
}

// The square grid's searches fail only for want of memory.
ShownMaze::Marked SquarePicture::WithMarks(const ChosenDoors& chosen, bool withSolution) const {
    const maze::Doors& doors = chosen.square;
    const bool sameDoors = doors.entrance == doors_.entrance && doors.exit == doors_.exit;
    // A solution belongs to one pair of doors, so it is carried over when both match and dropped
    // otherwise. Solving is then needed just when a solution is wanted and none was carried over.
    std::vector<std::int32_t> solution = sameDoors ? solution_ : std::vector<std::int32_t>{};
    if (withSolution && solution.empty()) {
        maze::Solution found = maze::Solve(*carved_, doors);
        if (found.result != maze::SolveResult::Found) return {};
        solution = std::move(found.cells);
    }
    return {MarkResult::Done, std::make_shared<const SquarePicture>(setting(), carved_, doors, std::move(solution))};
}

std::shared_ptr<const platform::BandSource> SquarePicture::Bands(bool withSolution) const {
    // The picture shares ownership of this object because the bands are built on its maze and its
    // marks. The lambda may hold a plain this, as ShownPicture calls it within its constructor.
    return SharedPicture<maze::MazeBands>(shared_from_this(), [this, withSolution] {
        const Setting& s = setting();
        return std::optional<maze::MazeBands>(std::in_place, *carved_, s.parameters, s.windowColor, s.depth,
                                              Marks(withSolution));
    });
}

render::Picture SquarePicture::Lines(bool withSolution) const {
    return render::PictureOf(render::MazeScene{carved_.get(), setting().parameters, Marks(withSolution)});
}

double SquarePicture::CellPixels() const {
    const maze::Lattice lattice = maze::LatticeOf(setting().parameters);
    // Cells may differ in width and height; the smaller side counts, so 12 by 8 gives 8.
    return static_cast<double>(std::min(lattice.cellW, lattice.cellH));
}

Landmarks SquarePicture::LandmarksOf(bool withSolution) const {
    const shape::SquarePassages passages(*carved_, setting().parameters);
    // The grid's edge runs through the outer sides' middles of its first
    // and last cells.
    QPointF first = PixelCentre(passages.Centre(0)), last = first;
    // The first and last cells lie at opposite corners, so their sides' middles reach all four
    // edges. If cells were 10 wide with the first centred on (5, 5), its middles (0, 5) and (5, 0)
    // would pull the corner to (0, 0). In a grid of one cell both passes visit the same cell.
    for (const std::int32_t cell : {0, passages.cellCount() - 1})
        for (int side = 0; side < passages.SideCount(cell); ++side) {
            const QPointF middle = PixelCentre(passages.SideMiddle(cell, side));
            first = {std::min(first.x(), middle.x()), std::min(first.y(), middle.y())};
            last = {std::max(last.x(), middle.x()), std::max(last.y(), middle.y())};
        }
    const QRectF edge(first, last);
    Landmarks marks{{QLineF(edge.topLeft(), edge.topRight()), QLineF(edge.topRight(), edge.bottomRight()),
                     QLineF(edge.bottomRight(), edge.bottomLeft()), QLineF(edge.bottomLeft(), edge.topLeft())},
                    {}, {}, QColor(Qt::red)};
    for (const std::optional<maze::Door>& door : {doors_.entrance, doors_.exit}) {
        if (!door) continue;
        const shape::PlacedDoor placed = passages.Place(*door);
        marks.doors.push_back(PixelCentre(passages.SideMiddle(placed.cell, placed.side)));
    }
    if (withSolution)
        for (const std::int32_t cell : solution_) marks.solution.push_back(PixelCentre(passages.Centre(cell)));
    return marks;
}

ShownMaze::Figures SquarePicture::Statistics() const {
    // An empty solution_ means that none has been found yet, not a path of no length, so it is not
    // passed on as one.
    const maze::MazeStats stats = solution_.empty() ? maze::ComputeStats(*carved_, doors_)
                                                    : maze::ComputeStats(*carved_, doors_, solution_);
    if (stats.result != maze::SolveResult::Found) return {};
    return {stats.result, StatisticsRows(stats, setting().origin)};
}

std::unique_ptr<DoorsDialogBase> SquarePicture::DoorsDialog(QWidget* parent) const {
    return std::make_unique<CDoorsDlg>(doors_, setting().parameters.m_nCols, setting().parameters.m_nRows, parent);
}

// Both doors must be present, as they are dereferenced unchecked; doors from WithDoorsToWalk meet
// this.
std::unique_ptr<MazePlay> SquarePicture::StartPlay() const {
    auto passages = std::make_unique<shape::SquarePassages>(*carved_, setting().parameters);
    const shape::PlacedDoor entrance = passages->Place(*doors_.entrance), exit = passages->Place(*doors_.exit);
    MazePlay::ShortestSearch search;
    // Opened dead ends can leave several ways between the doors, so play gets a search for the
    // shortest. The lambda holds its own share of the maze and may therefore outlive this picture.
    if (setting().origin.braidPercent > 0) {
        search = [carved = carved_, from = entrance.cell, to = exit.cell] {
            return StepsOf(maze::SolvePath(*carved, from, to));
        };
    }
    return MazePlay::Start(std::move(passages), entrance, exit, std::move(search));
}

} // namespace docview
