/*
 * Carves a maze over a shape's graph, places doors in it, finds the solution between them and
 * answers the view's requests from the result. Make carves once into a shared Carved, and
 * FindMarks turns the chosen doors into placed ones with, if wanted, a solution. WithMarks repeats
 * only that second step and shares the carving with the new picture. Drawing, landmarks,
 * statistics and play all read carved_ and marks_, neither of which changes once the picture is
 * handed out.
 */
#include "docview/shaped_picture.h"

#include <new>
#include <utility>

#include "docview/algorithm_choice.h"
#include "docview/mask_failure_text.h"
#include "docview/maze_play.h"
#include "docview/shape_doors_dialog.h"
#include "docview/shown_picture.h"
#include "docview/statistics_dialog.h"
#include "res/string_table.h"
#include "res/window_texts.h"
#include "shape/graph_passages.h"
#include "shape/graph_solution.h"
#include "shape/shape_bands.h"

namespace docview {

namespace {

// Sorts a carving error into an outcome: a cancel carries no text, a lack of memory is what a
// default Made already says, and anything else is refused with a sentence for the user.
ShownMaze::Made Failed(shape::ShapedMazeError error, const ShapeOptions& options, maze::Algorithm algorithm) {
    if (error == shape::ShapedMazeError::Cancelled) return ShownMaze::Made::Failed(ShownMaze::Outcome::Cancelled);
    if (error == shape::ShapedMazeError::OutOfMemory) return {};
    return ShownMaze::Made::Failed(ShownMaze::Outcome::Refused, ShapedMazeFailureText(error, options, algorithm));
}

} // namespace

// Doors are placed here rather than asked of MakeShapedMaze, so that doors
// chosen for another shape are dropped as the square grid's are, and a
// change of doors later takes the same way. The picture leaves a door's
// wall out by the scene's doors, so the carved maze needs no door opened.
ShownMaze::Made ShapedPicture::Make(const Setting& setting, const ShapeOptions& options, const ChosenDoors& doors,
                                    bool withSolution, const maze::CarveProgress& progress) {
    shape::ShapedMazeRequest request;
    request.kind = options.kind;
    request.parameters = setting.parameters;
    request.mask = options.mask;
    request.algorithm = setting.origin.algorithm;
    request.seed = setting.origin.seed;
    // A percentage becomes a fraction: 25 gives 0.25.
    request.braid = setting.origin.braidPercent / 100.0;
    shape::ShapedMazeResult made = shape::MakeShapedMaze(request, {}, progress);
    if (!made.maze) return Failed(made.error, options, request.algorithm);
    std::shared_ptr<Carved> carved;
    try {
        carved = std::make_shared<Carved>(Carved{std::move(*made.maze), {}});
        // The outer sides are listed once, from the graph in its final place. Their order is what
        // the index of an outer door counts in, so every picture sharing this carving numbers its
        // doors alike.
        carved->outerSides = shape::OuterSides(*carved->maze.graph);
    } catch (const std::bad_alloc&) {
        return {};
    }
    // Starts with empty marks, because HardestDoors and FindMarks are members that need the carved
    // maze. FindMarks then has no earlier solution to reuse and searches if one is wanted.
    ShapedPicture picture(setting, std::move(carved), options, {});
    const std::optional<ShapeDoors> chosen = doors.hardest ? picture.HardestDoors() : doors.shaped;
    // Only the search for the hardest doors can leave this empty, and it does so for want of
    // memory.
    if (!chosen) return {};
    Marks marks;
    switch (picture.FindMarks(*chosen, withSolution, marks)) {
    case MarkResult::Done: break;
    case MarkResult::NoPath: return Failed(shape::ShapedMazeError::NoPath, options, request.algorithm);
    case MarkResult::OutOfMemory: return {};
    }
    picture.marks_ = std::move(marks);
    return Made::Shown(std::make_shared<const ShapedPicture>(std::move(picture)));
}

// Turns chosen doors into cells and sides, entrance before exit. With `withSolution` each gap is
// filled from the default ends, so the result has exactly two entries and callers may index both.
// Without it gaps are skipped: if only an exit is chosen, it stands at position 0.
std::vector<shape::PlacedDoor> ShapedPicture::Place(const ShapeDoors& chosen, bool withSolution) const {
    const std::array<shape::PlacedDoor, 2> ends = shape::DefaultSolutionEnds(graph(), parts());
    std::vector<shape::PlacedDoor> placed;
    for (std::size_t which = 0; which < chosen.size(); ++which) {
        std::optional<shape::PlacedDoor> door;
        if (chosen[which]) door = shape::PlaceDoor(graph(), carved_->outerSides, *chosen[which]).door;
        if (!door && withSolution) door = ends[which];
        if (door) placed.push_back(*door);
    }
    return placed;
}

// Compares doors as placed, not as chosen, so different choices that lead to the same two places
// share one solution. `marks` is filled in step by step and is complete only when the result is
// Done.
ShapedPicture::MarkResult ShapedPicture::FindMarks(const ShapeDoors& chosen, bool withSolution, Marks& marks) const {
    marks.chosen = chosen;
    marks.doors = Place(chosen, withSolution);
    marks.solution.clear();
    // Kept even when the solution is not wanted now, so showing it again needs no search. If the
    // default ends had filled a gap, hiding the solution removes them, the doors differ and the
    // solution is dropped.
    if (marks.doors == marks_.doors) marks.solution = marks_.solution;
    if (!withSolution || !marks.solution.empty()) return MarkResult::Done;
    // `withSolution` holds from here on, so Place has supplied both doors.
    maze::Solution found = shape::SolveGraph(graph(), maze(), marks.doors[0], marks.doors[1]);
    if (found.result == maze::SolveResult::NoPath) return MarkResult::NoPath;
    if (found.result != maze::SolveResult::Found) return MarkResult::OutOfMemory;
    marks.solution = std::move(found.cells);
    return MarkResult::Done;
}

// The scene points into the carved maze, so it must not be used after the last picture sharing
// that carving is gone.
shape::ShapeScene ShapedPicture::Scene(bool withSolution) const {
    shape::ShapeScene scene;
    scene.graph = &graph();
    scene.maze = &maze();
    scene.doors = marks_.doors;
    if (withSolution) scene.solution = marks_.solution;
    scene.wallWidth = options_.wallWidth;
    return scene;
}

// The clearance counts as half a cell's width: 4 gives 8 pixels.
double ShapedPicture::CellPixels() const { return 2 * graph().Clearance(); }

Landmarks ShapedPicture::LandmarksOf(bool withSolution) const {
    Landmarks marks{{}, {}, {}, QColor(Qt::red)};
    for (const shape::SideOpening& outer : carved_->outerSides) {
        const shape::SideDrawing side = graph().Side(outer.cell, outer.side);
        marks.outline.emplace_back(PixelCentre(side.from), PixelCentre(side.to));
    }
    for (const shape::PlacedDoor& door : marks_.doors) {
        // A door inside the shape has no side to mark, so its cell's centre stands for it; other
        // doors are marked at the middle of their side.
        const bool inside = door.side == shape::PlacedDoor::kInside;
        marks.doors.push_back(PixelCentre(inside ? graph().Centre(door.cell) : shape::SideMiddle(graph().Side(door.cell, door.side))));
    }
    // From the cells' centres, as the picture's line would be had its cells
    // room for one.
    if (withSolution)
        for (const std::int32_t cell : marks_.solution) marks.solution.push_back(PixelCentre(graph().Centre(cell)));
    return marks;
}

// Keeps each chosen door that can be placed and replaces the others by one that can be named as a
// choice. Unlike Place, it returns kinds and indices, which the dialog can show and a later
// WithMarks can place again.
ShapeDoors ShapedPicture::DoorsToWalk() const {
    ShapeDoors doors = marks_.chosen;
    const std::array<shape::PlacedDoor, 2> ends = shape::DefaultSolutionEnds(graph(), parts());
    const std::array<shape::PlacedDoor, 2> outer = shape::DefaultDoors(graph());
    for (std::size_t which = 0; which < doors.size(); ++which) {
        if (doors[which] && shape::PlaceDoor(graph(), carved_->outerSides, *doors[which]).door) continue;
        doors[which].reset();
        const std::int32_t cell = ends[which].cell;
        if (cell == graph().CentreCell()) {
            doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Centre, 0};
            continue;
        }
        // The default door's own side when it is in this cell, else the
        // cell's first outer side round the outline.
        std::optional<std::int32_t> index;
        for (std::size_t i = 0; i < carved_->outerSides.size(); ++i) {
            if (carved_->outerSides[i].cell != cell) continue;
            // The first side found in the cell is taken, and only the default door's own side may
            // replace it. If the cell has outer sides 3, 4 and 5 and the default door is at 4, the
            // index goes from 3 to 4 and stays there; with the default door in another cell it
            // stays 3.
            if (!index || (outer[which].cell == cell && carved_->outerSides[i].side == outer[which].side))
                index = static_cast<std::int32_t>(i);
        }
        if (index) doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, *index};
    }
    return doors;
}

std::array<shape::PlacedDoor, 2> ShapedPicture::Ends() const {
    // Asking as if for a solution guarantees two entries.
    const std::vector<shape::PlacedDoor> placed = Place(marks_.chosen, true);
    return {placed[0], placed[1]};
}

// The search answers with cells and sides, so each door is looked up among the outer sides by that
// pair to get the index by which a choice names it.
std::optional<ShapeDoors> ShapedPicture::HardestDoors() const {
    const auto longest = shape::LongestDoors(graph(), maze(), parts());
    if (!longest) return std::nullopt;
    ShapeDoors doors;
    for (std::size_t which = 0; which < doors.size(); ++which) {
        const shape::PlacedDoor& door = (*longest)[which];
        for (std::size_t i = 0; i < carved_->outerSides.size(); ++i)
            if (carved_->outerSides[i].cell == door.cell && carved_->outerSides[i].side == door.side)
                doors[which] = shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, static_cast<std::int32_t>(i)};
    }
    return doors;
}

shape::GraphStats ShapedPicture::Stats() const {
    const std::vector<shape::PlacedDoor> doors = Place(marks_.chosen, true);
    // The known solution serves only if it runs between these same doors. With no doors chosen and
    // the solution hidden, the marks hold no doors while Place gives two, so the path is searched
    // for anew.
    if (doors == marks_.doors && !marks_.solution.empty())
        return shape::ComputeGraphStats(graph(), maze(), marks_.solution);
    return shape::ComputeGraphStats(graph(), maze(), doors[0], doors[1]);
}

ChosenDoors ShapedPicture::WithDoors(ChosenDoors chosen) const {
    // The doors as chosen, not as placed, so default ends filled in for a solution do not turn
    // into choices.
    chosen.shaped = marks_.chosen;
    return chosen;
}

ChosenDoors ShapedPicture::WithDoorsToWalk(ChosenDoors chosen) const {
    chosen.shaped = DoorsToWalk();
    return chosen;
}

std::optional<ChosenDoors> ShapedPicture::WithHardestDoors(ChosenDoors chosen) const {
    const std::optional<ShapeDoors> hardest = HardestDoors();
    if (!hardest) return std::nullopt;
    chosen.shaped = *hardest;
    return chosen;
}

ShownMaze::Marked ShapedPicture::WithMarks(const ChosenDoors& chosen, bool withSolution) const {
    Marks marks;
    const MarkResult found = FindMarks(chosen.shaped, withSolution, marks);
    if (found != MarkResult::Done) return {found, nullptr};
    // Plain new, because make_shared cannot reach the private constructor.
    return {found, std::shared_ptr<const ShapedPicture>(new ShapedPicture(setting(), carved_, options_, std::move(marks)))};
}

std::shared_ptr<const platform::BandSource> ShapedPicture::Bands(bool withSolution) const {
    // The picture must already be held by a shared_ptr, or shared_from_this throws.
    return SharedPicture<shape::ShapeBands>(shared_from_this(), [this, withSolution] {
        return shape::ShapeBands::Create(Scene(withSolution), maze::PictureSizeFor(parameters()), setting().windowColor,
                                         setting().depth);
    });
}

render::Picture ShapedPicture::Lines(bool withSolution) const {
    return render::PictureOf(Scene(withSolution), parameters());
}

ShownMaze::Figures ShapedPicture::Statistics() const {
    const shape::GraphStats stats = Stats();
    if (stats.result != maze::SolveResult::Found) return {stats.result, {}};
    return {stats.result, ShapeStatisticsRows(stats, setting().origin, options_.kind, marks_.chosen)};
}

std::unique_ptr<DoorsDialogBase> ShapedPicture::DoorsDialog(QWidget* parent) const {
    const bool hasCentre = graph().CentreCell() != shape::MazeGraph::kOutside;
    return std::make_unique<CShapeDoorsDlg>(marks_.chosen, OuterSideCount(), hasCentre, parent);
}

std::unique_ptr<MazePlay> ShapedPicture::StartPlay() const {
    const std::array<shape::PlacedDoor, 2> ends = Ends();
    MazePlay::ShortestSearch search;
    // Without braiding no search is handed over, and `search` stays empty.
    if (setting().origin.braidPercent > 0) {
        // Captures the shared carving and the ends by value rather than `this`, so the graph and
        // maze it reads stay alive even if this picture goes first.
        search = [carved = carved_, ends] {
            return StepsOf(shape::SolveGraph(*carved->maze.graph, carved->maze.maze, ends[0], ends[1]));
        };
    }
    return MazePlay::Start(std::make_unique<shape::GraphPassages>(graph(), maze()), ends[0], ends[1], std::move(search));
}

QString ShapedMazeFailureText(shape::ShapedMazeError error, const ShapeOptions& options, maze::Algorithm algorithm) {
    using namespace res::texts;
    switch (error) {
    case shape::ShapedMazeError::SquareGridOnly:
        // The second line of the command's string is put into the sentence: "a\nb" gives "b".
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
    // These share the memory message below; a caller is not to pass the last two.
    case shape::ShapedMazeError::OutOfMemory:
    case shape::ShapedMazeError::Cancelled:
    case shape::ShapedMazeError::None: break;
    }
    return Text(kMemoryError);
}

} // namespace docview
