/*
 * Makes a maze over a graph of cells and answers for its figures, its data file and its picture.
 * Make turns the options into a request, carves through MakeShapedMaze and wraps what comes back;
 * the solution and the doors are already in it, so Solve has nothing left to do. Figure then fills
 * facts_, which Facts and the JSON of StreamData read, so it has to run before either. The drawing
 * side reads scene_, a view over made_.
 */
#include "cli/made_graph_maze.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mazedata/shape_json.h"
#include "mazedata/text_sink.h"
#include "shape/graph_stats.h"
#include "shape/shape_bands.h"
#include "shape/shape_doors.h"
#include "shape/shape_drawing.h"

namespace cli {

namespace {

// The facts hold JSON text, so names need quotes while numbers go in bare. Nothing is escaped
// here: the text must hold no quote or backslash.
std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

// A placed door as the command line names it: "outer:INDEX" or "centre".
std::string DoorJson(const shape::MazeGraph& graph, const std::vector<shape::SideOpening>& outer,
                     const std::vector<shape::PlacedDoor>& doors, std::size_t which) {
    if (which >= doors.size()) return "null";
    const shape::PlacedDoor& door = doors[which];
    // The middle of a cell other than the centre is where a solution without
    // a door at that end begins or ends: no door.
    if (door.side == shape::PlacedDoor::kInside) return door.cell == graph.CentreCell() ? Quoted("centre") : "null";
    // INDEX is the door's position in the order OuterSides gives, found by cell and side together
    // because one cell can have several outer sides. A door matching the fourth entry gives
    // "outer:3".
    for (std::size_t i = 0; i < outer.size(); ++i)
        if (outer[i].cell == door.cell && outer[i].side == door.side) return Quoted("outer:" + std::to_string(i));
    return "null";
}

} // namespace

Making MadeGraphMaze::Make(const MakingRequest& request) {
    shape::SideSink sink;
    if (request.openings) {
        // A graph's side is printed as a number, where the square grid prints a direction's name.
        // Without a printer the sink stays empty.
        sink = [printer = request.openings](const shape::SideOpening& opening) {
            printer->Line(std::to_string(opening.cell), std::to_string(opening.side));
        };
    }
    shape::ShapedMazeResult result = shape::MakeShapedMaze(
        ShapedRequestOf(request.options, request.seed, request.findsSolution), sink, request.carving);
    // A bad door is a mistake on the command line and ends the run with 2, the status main gives
    // for options it cannot parse; other failures end it with 1.
    if (!result.maze) return {nullptr, result.reason, result.error == shape::ShapedMazeError::BadDoor ? 2 : 1};
    return {std::make_unique<MadeGraphMaze>(request.options, request.seed, std::move(*result.maze))};
}

// The scene is built from made_, not from the parameter, which has been moved from by then. This
// rests on made_ being declared before scene_, since members are initialised in the order of their
// declaration.
MadeGraphMaze::MadeGraphMaze(const CliOptions& options, std::uint32_t seed, shape::ShapedMaze made)
    : options_(options),
      seed_(seed),
      made_(std::move(made)),
      scene_(made_.Scene(options.wallWidth, options.solutionColor, options.solution)) {}

bool MadeGraphMaze::Figure() {
    const shape::GraphStats stats = shape::ComputeGraphStats(*made_.graph, made_.maze, made_.solution);
    if (stats.result != maze::SolveResult::Found) return false;
    const std::vector<shape::SideOpening> outer = shape::OuterSides(*made_.graph);
    facts_ = {
        {"algorithm", Quoted(maze::InfoOf(options_.algorithm).name)},
        {"seed", std::to_string(seed_)},
        {"shape", Quoted(made_.graph->name())},
        {"cols", std::to_string(options_.parameters.m_nCols)},
        {"rows", std::to_string(options_.parameters.m_nRows)},
        {"braid", mazedata::NumberJson(options_.braid)},
        {"cells", std::to_string(stats.cells)},
        {"parts", std::to_string(stats.parts)},
        {"openings", std::to_string(stats.openings)},
        {"dead_ends", std::to_string(stats.deadEnds)},
        {"junctions", std::to_string(stats.junctions)},
        {"solution_length", std::to_string(stats.solutionLength)},
        {"entrance", DoorJson(*made_.graph, outer, made_.doors, 0)},
        {"exit", DoorJson(*made_.graph, outer, made_.doors, 1)},
        {"solution_turns", std::to_string(stats.solutionTurns)},
        {"decisions", std::to_string(stats.decisions)},
        {"longest_false_branch", std::to_string(stats.longestFalseBranch)},
    };
    return true;
}

bool MadeGraphMaze::ShowsSolution() const { return shape::ShowsSolution(scene_); }

// A graph's one data format is JSON (text draws square grids only, which
// the options' checks hold to). The file names its shape, counts its cells
// and lists its openings after the facts, so those three are left out of
// them there.
bmp::StreamResult MadeGraphMaze::StreamData(OutputFormat, const bmp::ByteSink& sink) const {
    // The members are erased from a copy, so Facts still returns all of them for --stats.
    mazedata::JsonMembers facts = facts_;
    std::erase_if(facts, [](const auto& member) {
        return member.first == "shape" || member.first == "cells" || member.first == "openings";
    });
    std::optional<std::span<const std::int32_t>> solution;
    if (options_.solution) solution = made_.solution;
    return mazedata::StreamShapeJson(facts, *made_.graph, made_.maze, solution, sink);
}

PictureScene MadeGraphMaze::Scene() const { return {scene_, options_.parameters}; }

std::unique_ptr<platform::BandSource> MadeGraphMaze::Bands() const {
    std::optional<shape::ShapeBands> bands =
        shape::ShapeBands::Create(scene_, maze::PictureSizeFor(options_.parameters), options_.windowColor,
                                  options_.depth);
    if (!bands) return nullptr;
    return std::make_unique<shape::ShapeBands>(std::move(*bands));
}

shape::ShapedMazeRequest ShapedRequestOf(const CliOptions& options, std::uint32_t seed, bool findsSolution) {
    shape::ShapedMazeRequest request;
    request.kind = options.shape;
    request.parameters = options.parameters;
    if (options.maskFile) request.mask = shape::MaskSource{shape::MaskSource::Kind::Picture, *options.maskFile};
    // A text mask would replace a picture mask set just above, but CheckTogether refuses the two
    // together.
    if (options.maskText) request.mask = shape::MaskSource{shape::MaskSource::Kind::Text, *options.maskText};
    request.algorithm = options.algorithm;
    request.seed = seed;
    request.braid = options.braid;
    // The doors go over as the text given, not as options.doors, because names such as outer:INDEX
    // depend on the graph that is made.
    request.entrance = options.entranceText;
    request.exit = options.exitText;
    request.longestDoors = options.longestDoors;
    request.solution = findsSolution;
    return request;
}

} // namespace cli
