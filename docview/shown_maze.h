#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "docview/chosen_doors.h"
#include "docview/maze_origin.h"
#include "docview/overview_landmarks.h"
#include "docview/shape_choice.h"
#include "maze/carve/carve_result.h"
#include "maze/maze_parameters.h"
#include "maze/solution_path.h"
#include "platform/raster/band_source.h"
#include "platform/raster/color.h"
#include "render/picture.h"
#include "shape/geometry.h"

class DoorsDialogBase;
class QWidget;

namespace docview {

class MazePlay;

// The maze the view shows, of whatever kind, with its doors and its
// solution: everything the view asks of a maze, so that the view never
// asks which kind it holds. A shown maze never changes once made; other
// doors or the solution make another that shares the carved maze, so that
// the pictures, pages and searches made from one may go on using it on
// other threads while the view moves on. Always held by a shared_ptr.
class ShownMaze : public std::enable_shared_from_this<ShownMaze> {
public:
    // What every kind has alike: the picture's parameters, how the maze was
    // made, and the window colour and display depth its picture follows.
    struct Setting {
        maze::MazeParameters parameters;
        MazeOrigin origin;
        platform::ColorRef windowColor = platform::kWhite;
        int depth = 32;
    };
    // A new maze: the plain rectangle is carved by the square grid's own
    // code, any other shape, outline or wall width over a graph.
    struct Request {
        Setting setting;  // its parameters must pass CheckParameters
        ShapeOptions shape;
        ChosenDoors doors;
        bool withSolution = false;
    };
    // Refused: no maze of that shape can be had, for the reason given.
    enum class Outcome { Made, Cancelled, OutOfMemory, Refused };
    struct Made {
        Outcome outcome = Outcome::OutOfMemory;
        std::shared_ptr<const ShownMaze> maze;  // set exactly when Made
        ChosenDoors doors;                      // the request's, as they hold after this maze
        QString refusal;                        // in Chinese, when Refused

        static Made Shown(std::shared_ptr<const ShownMaze> maze) { return {Outcome::Made, std::move(maze), {}, {}}; }
        static Made Failed(Outcome outcome, QString refusal = {}) { return {outcome, nullptr, {}, std::move(refusal)}; }
    };
    // Carves the maze `request` asks for, places the doors chosen (the
    // square grid's only those that fit its grid; with 最难 the maze's own
    // hardest instead) and, when asked, finds the solution. `progress` hears
    // the carving and may cancel it.
    static Made Make(const Request& request, const maze::CarveProgress& progress);

    virtual ~ShownMaze() = default;

    const Setting& setting() const { return setting_; }

    // Each of these returns `chosen` with the part of this maze's kind
    // replaced, the rest kept: by the doors this maze shows; by those doors
    // with each missing one placed where a walk begins or ends; by the doors
    // at the ends of its longest path, nothing without the memory.
    virtual ChosenDoors WithDoors(ChosenDoors chosen) const = 0;
    virtual ChosenDoors WithDoorsToWalk(ChosenDoors chosen) const = 0;
    virtual std::optional<ChosenDoors> WithHardestDoors(ChosenDoors chosen) const = 0;

    // NoPath: the doors chosen are in parts of the maze that do not meet.
    enum class MarkResult { Done, NoPath, OutOfMemory };
    struct Marked {
        MarkResult result = MarkResult::OutOfMemory;
        std::shared_ptr<const ShownMaze> maze;  // set exactly when Done
    };
    // The same maze with the doors of its kind in `chosen` and, when
    // `withSolution`, the solution between them, found unless known for
    // those doors already. May run on a working thread.
    virtual Marked WithMarks(const ChosenDoors& chosen, bool withSolution) const = 0;

    // The picture in the setting's colours, with the doors and, when
    // `withSolution`, the solution, made a band at a time; it keeps this
    // maze alive. Null when memory for it cannot be had.
    virtual std::shared_ptr<const platform::BandSource> Bands(bool withSolution) const = 0;
    // The same picture as lines for the vector outputs; it refers to this
    // maze, which must outlive it.
    virtual render::Picture Lines(bool withSolution) const = 0;

    // The figures of the statistics dialog, between the doors shown or the
    // default ends where there are none. NoPath as for WithMarks.
    struct Figures {
        maze::SolveResult result = maze::SolveResult::OutOfMemory;
        std::vector<std::pair<QString, QString>> rows;  // when Found
    };
    virtual Figures Statistics() const = 0;

    // The width in picture pixels of its narrowest cells, and what the
    // overview draws over its reduced picture when they are too narrow to
    // see there.
    virtual double CellPixels() const = 0;
    virtual Landmarks LandmarksOf(bool withSolution) const = 0;

    // The dialog of 入口和出口 for this maze, showing its doors.
    virtual std::unique_ptr<DoorsDialogBase> DoorsDialog(QWidget* parent) const = 0;
    // A game of walking this maze between its doors, which must both be
    // there (WithDoorsToWalk); in a maze with loops the shortest path is
    // looked for meanwhile. Null when memory ran out. The game reads the
    // carved maze, which every maze marked from this one shares.
    virtual std::unique_ptr<MazePlay> StartPlay() const = 0;

protected:
    explicit ShownMaze(const Setting& setting) : setting_(setting) {}
    // Whole picture coordinates are pixels' centres.
    static QPointF PixelCentre(const shape::Point& point) { return {point.x + 0.5, point.y + 0.5}; }
    ShownMaze(const ShownMaze&) = default;
    // The length in steps of the path a search found; none when it could
    // not be found.
    static std::optional<std::int64_t> StepsOf(const maze::Solution& solution);

private:
    Setting setting_;
};

} // namespace docview
