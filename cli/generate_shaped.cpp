/*
 * Makes a maze over a graph of cells and writes what the options ask for. GenerateShaped() carves
 * it through MakeShapedMaze(), printing openings as they come, then computes the figures if
 * --stats or a JSON file needs them, and last writes the picture or data file. The figures travel
 * as Members, pairs of a name and a value that is already JSON text, so that standard output and
 * the file share one list. ShapedRequestOf() translates the options into the request, and the book
 * is made from the same request.
 */
#include "cli/generate_shaped.h"

#include <string>
#include <utility>
#include <vector>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/write_bitmap_file.h"
#include "cli/generate_common.h"
#include "cli/vector_output.h"
#include "mazedata/shape_json.h"
#include "mazedata/text_sink.h"
#include "pngfile/write_png_file.h"
#include "shape/graph_stats.h"
#include "shape/shape_bands.h"
#include "shape/shape_doors.h"
#include "shape/shape_drawing.h"
#include "shape/shaped_maze.h"

namespace cli {

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// Adds the quotes and escapes nothing, so it suits only text without quotes, backslashes or
// control characters.
std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

// A placed door as the command line names it: "outer:INDEX" or "centre".
std::string DoorJson(const shape::MazeGraph& graph, const std::vector<shape::SideOpening>& outer,
                     const std::vector<shape::PlacedDoor>& doors, std::size_t which) {
    // FactsOf() asks for 0, the entrance, and 1, the exit; a maze with fewer doors placed gives
    // null for the rest.
    if (which >= doors.size()) return "null";
    const shape::PlacedDoor& door = doors[which];
    // The middle of a cell other than the centre is where a solution without
    // a door at that end begins or ends: no door.
    if (door.side == shape::PlacedDoor::kInside) return door.cell == graph.CentreCell() ? Quoted("centre") : "null";
    // The index is the side's position in OuterSides(), so a door on the third side listed is
    // "outer:2". Both cell and side must match, as one cell can have several outer sides.
    for (std::size_t i = 0; i < outer.size(); ++i)
        if (outer[i].cell == door.cell && outer[i].side == door.side) return Quoted("outer:" + std::to_string(i));
    return "null";
}

// How the maze was made and its figures, in the order --stats prints them.
Members FactsOf(const CliOptions& options, std::uint32_t seed, const shape::ShapedMaze& made,
                const shape::GraphStats& stats) {
    // Listed once here and used for both doors, whose indices count along this same order.
    const std::vector<shape::SideOpening> outer = shape::OuterSides(*made.graph);
    return {
        {"algorithm", Quoted(maze::InfoOf(options.algorithm).name)},
        {"seed", std::to_string(seed)},
        {"shape", Quoted(made.graph->name())},
        {"cols", std::to_string(options.parameters.m_nCols)},
        {"rows", std::to_string(options.parameters.m_nRows)},
        {"braid", mazedata::NumberJson(options.braid)},
        {"cells", std::to_string(stats.cells)},
        {"parts", std::to_string(stats.parts)},
        {"openings", std::to_string(stats.openings)},
        {"dead_ends", std::to_string(stats.deadEnds)},
        {"junctions", std::to_string(stats.junctions)},
        {"solution_length", std::to_string(stats.solutionLength)},
        {"entrance", DoorJson(*made.graph, outer, made.doors, 0)},
        {"exit", DoorJson(*made.graph, outer, made.doors, 1)},
        {"solution_turns", std::to_string(stats.solutionTurns)},
        {"decisions", std::to_string(stats.decisions)},
        {"longest_false_branch", std::to_string(stats.longestFalseBranch)},
    };
}

// The facts a JSON file begins with: it names its shape, counts its cells
// and lists its openings after them, so those three are left out here.
Members FileFacts(Members facts) {
    // The parameter is a copy of the caller's list, so erasing here leaves the caller's own as it
    // was; the members that stay keep their order.
    std::erase_if(facts, [](const auto& member) {
        return member.first == "shape" || member.first == "cells" || member.first == "openings";
    });
    return facts;
}

// Values go in as they stand, because FactsOf() has quoted those that are strings. A comma follows
// each member but the last: rows 20 alone would print as an opening brace, the line "rows": 20 and
// a closing brace.
bool PrintStats(const Members& facts, std::FILE* out) {
    std::string text = "{\n";
    for (std::size_t i = 0; i < facts.size(); ++i)
        text += "  \"" + facts[i].first + "\": " + facts[i].second + (i + 1 < facts.size() ? ",\n" : "\n");
    text += "}\n";
    std::fwrite(text.data(), 1, text.size(), out);
    // Flushed now because stdio may hold the text back, and a full disk would otherwise show only
    // after success was reported.
    return std::fflush(out) == 0 && !std::ferror(out);
}

// Returns nothing on success, else the message for Fail(). `facts` is read only for a JSON file
// and must not be null then; other formats may pass null.
std::optional<std::string> WritePicture(const CliOptions& options, const shape::ShapedMaze& made,
                                        const Members* facts, ProgressLine& progress) {
    const std::string path = OutputPath(options);
    const OutputFormat format = FormatOf(options);
    const shape::ShapeScene scene = made.Scene(options.wallWidth, options.solutionColor, options.solution);
    if (format == OutputFormat::Json) {
        // The maze may hold a solution found just for its figures; the file gets the path only
        // when --solution asked for it.
        std::optional<std::span<const std::int32_t>> solution;
        if (options.solution) solution = made.solution;
        const bmp::WriteResult written = bmp::WriteStreamedFile(path, [&](const bmp::ByteSink& sink) {
            return mazedata::StreamShapeJson(*facts, *made.graph, made.maze, solution, sink);
        });
        if (!written.ok()) return WriteFailure(written, OutputName(options), format);
        return std::nullopt;
    }
    // The vector formats draw from the scene itself, so they need no bands of pixels and show no
    // progress.
    if (format == OutputFormat::Svg || format == OutputFormat::Pdf) {
        const auto failure = options.poster
                                 ? WritePosterFile(scene, options.parameters, *options.poster, path)
                                 : WriteVectorFile(format, scene, options.parameters, options.windowColor, path);
        if (failure)
            return "cannot write " + OutputName(options) + ": " + *failure;
        return std::nullopt;
    }
    // The raster picture takes its size from the parameters, not from the scene. Create() can come
    // back empty, which is reported as memory lacking for the solution's line.
    const std::optional<shape::ShapeBands> picture =
        shape::ShapeBands::Create(scene, maze::PictureSizeFor(options.parameters), options.windowColor, options.depth);
    if (!picture) return "not enough memory to draw the solution's line";
    const auto writing = [&progress](std::int64_t done, std::int64_t total) {
        return progress.Update("writing", done, total);
    };
    const bool png = format == OutputFormat::Png;
    const bmp::WriteResult written = png ? png::WritePngFile(*picture, options.depth, path, writing)
                                         : bmp::WriteBitmapFile(*picture, options.depth, path, writing);
    if (!written.ok()) return WriteFailure(written, OutputName(options), format);
    return std::nullopt;
}

} // namespace

int GenerateShaped(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                   ProgressLine& progress) {
    // Asking for --openings or --stats alone writes no file. With neither, the default file is
    // written; with --stats and --output maze.png, both the figures and the picture are.
    const bool wantsPicture = (!options.openings && !options.stats) || options.output;
    const bool json = wantsPicture && FormatOf(options) == OutputFormat::Json;
    std::optional<LinePrinter> printer;
    shape::SideSink sink;
    if (options.openings) {
        // The capture binds to the LinePrinter that emplace() has just built inside `printer`,
        // which is declared outside this block and so outlives the sink's use during carving.
        // Without --openings the sink stays empty.
        sink = [&printer = printer.emplace(out)](const shape::SideOpening& opening) {
            printer.Line(std::to_string(opening.cell), std::to_string(opening.side));
        };
    }
    const auto carving = [&progress](std::int64_t done, std::int64_t total) {
        return progress.Update("carving", done, total);
    };
    // The figures include the solution's length and turns, so --stats and a JSON file need the
    // path found even when --solution is not given.
    const shape::ShapedMazeResult result =
        shape::MakeShapedMaze(ShapedRequestOf(options, seed, options.solution || options.stats || json), sink, carving);
    // Checked before the maze itself, so the lines gathered are written out even if the making
    // failed, and a failed output is reported ahead of that.
    if (printer && !printer->Finish()) return Fail(errors, "cannot write the openings to standard output");
    if (!result.maze) return Fail(errors, result.reason, result.error == shape::ShapedMazeError::BadDoor ? 2 : 1);
    const shape::ShapedMaze& made = *result.maze;

    std::optional<Members> facts;
    // Runs before the file is written: a JSON file begins with these facts, and --stats prints its
    // figures even if the picture then fails.
    if (options.stats || json) {
        const shape::GraphStats stats = shape::ComputeGraphStats(*made.graph, made.maze, made.solution);
        if (stats.result != maze::SolveResult::Found) return Fail(errors, "not enough memory for the maze's figures");
        Members all = FactsOf(options, seed, made, stats);
        if (options.stats && !PrintStats(all, out)) return Fail(errors, "cannot write the figures to standard output");
        // The full list has been printed by now, so it can be moved from. `facts` is filled
        // exactly when the format is JSON, the one case where WritePicture() reads it.
        if (json) facts = FileFacts(std::move(all));
    }
    if (!wantsPicture) return 0;
    const OutputFormat format = FormatOf(options);
    // Only a warning: the picture is still written and the status stays 0 if that succeeds. JSON
    // is left out because it lists the path instead of drawing it.
    if (options.solution && format != OutputFormat::Json &&
        !shape::ShowsSolution(made.Scene(options.wallWidth, options.solutionColor, true)))
        std::fprintf(errors, "halvek-cli: warning: --solution is not drawn: the cells leave no room for it inside "
                             "their walls\n");
    if (auto failure = WritePicture(options, made, facts ? &*facts : nullptr, progress)) return Fail(errors, *failure);
    return 0;
}

// Wall width and colours are not part of the request, since they matter only to drawing;
// GenerateBook() sets them on its recipe separately. The doors go in as the text written, so that
// MakeShapedMaze() can look them up on the shape and answer BadDoor.
shape::ShapedMazeRequest ShapedRequestOf(const CliOptions& options, std::uint32_t seed, bool findsSolution) {
    shape::ShapedMazeRequest request;
    request.kind = options.shape;
    request.parameters = options.parameters;
    if (options.maskFile) request.mask = shape::MaskSource{shape::MaskSource::Kind::Picture, *options.maskFile};
    // Assigned after the picture, so the text's mask wins if both are set.
    if (options.maskText) request.mask = shape::MaskSource{shape::MaskSource::Kind::Text, *options.maskText};
    request.algorithm = options.algorithm;
    request.seed = seed;
    request.braid = options.braid;
    request.entrance = options.entranceText;
    request.exit = options.exitText;
    request.longestDoors = options.longestDoors;
    request.solution = findsSolution;
    return request;
}

} // namespace cli
