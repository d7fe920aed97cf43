#include "cli/generate.h"

#include <optional>
#include <string>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/write_bitmap_file.h"
#include "cli/generate_book.h"
#include "cli/generate_common.h"
#include "cli/generate_streamed.h"
#include "cli/made_graph_maze.h"
#include "cli/made_square_maze.h"
#include "cli/vector_output.h"
#include "maze/clock_seed.h"
#include "maze/maze_parameters.h"
#include "mazedata/json_members.h"

namespace cli {

namespace {

// What went wrong, as the one line to say and the exit status; nothing when
// all went well.
struct Failure {
    std::string reason;
    int status = 1;
};
using Outcome = std::optional<Failure>;

// Everything that can be known to fail is checked before any work: the
// picture's size against the file format.
bool PictureFits(const maze::MazeParameters& p, int depth, std::FILE* errors) {
    const maze::PictureSize size = maze::PictureSizeFor(p);
    if (bmp::LayoutFor(size.width, size.height, depth)) return true;
    Fail(errors, "a " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                     " picture is too large for a bitmap file (at most 2147483647 bytes)");
    return false;
}

bool WantsPicture(const CliOptions& options) { return (!options.openings && !options.stats) || options.output; }

formats::Family FamilyOf(OutputFormat format) { return formats::InfoOf(format).family; }

// Carves the kind of maze the options describe, printing its openings with
// --openings.
Making MakeAsAsked(const CliOptions& options, std::uint32_t seed, bool findsSolution, std::FILE* out,
                   ProgressLine& progress) {
    std::optional<LinePrinter> printer;
    if (options.openings) printer.emplace(out);
    const MakingRequest request{options, seed, findsSolution, printer ? &*printer : nullptr,
                                [&progress](std::int64_t done, std::int64_t total) {
                                    return progress.Update("carving", done, total);
                                }};
    Making making = options.shaped() ? MadeGraphMaze::Make(request) : MadeSquareMaze::Make(request);
    if (printer && !printer->Finish()) return {nullptr, StandardOutputFailure("the openings")};
    return making;
}

// The solution and the figures as asked, the figures printed with --stats.
std::optional<std::string> FigureAsAsked(const CliOptions& options, MadeMaze& made, bool findsSolution,
                                         bool figures, std::FILE* out) {
    if (findsSolution && !made.Solve()) return "not enough memory for the solution's path";
    if (!figures) return std::nullopt;
    if (!made.Figure()) return "not enough memory for the maze's figures";
    if (!options.stats) return std::nullopt;
    const std::string text = mazedata::ObjectJson(made.Facts());
    std::fwrite(text.data(), 1, text.size(), out);
    if (!FlushedWell(out)) return StandardOutputFailure("the figures");
    return std::nullopt;
}

// Writes the maze's picture or data file as its format's family asks.
std::optional<std::string> WriteOutput(const CliOptions& options, const MadeMaze& made, ProgressLine& progress) {
    const std::string path = OutputPath(options);
    const OutputFormat format = FormatOf(options);
    bmp::WriteResult written;
    if (FamilyOf(format) == formats::Family::Data) {
        written = bmp::WriteStreamedFile(path, [&](const bmp::ByteSink& sink) { return made.StreamData(format, sink); });
    } else if (FamilyOf(format) == formats::Family::Vector) {
        const PictureScene scene = made.Scene();
        const std::optional<std::string> failure = options.poster
                                                       ? WritePosterFile(scene, *options.poster, path)
                                                       : WriteVectorFile(format, scene, options.windowColor, path);
        if (failure) return "cannot write " + OutputName(options) + ": " + *failure;
        return std::nullopt;
    } else {
        const std::unique_ptr<platform::BandSource> picture = made.Bands();
        if (!picture) return "not enough memory to draw the solution's line";
        written = WriteRaster(*picture, format, options.depth, path, progress);
    }
    if (!written.ok()) return WriteFailure(written, OutputName(options), format);
    return std::nullopt;
}

// The one road of a maze of any kind held whole: made, solved, its figures
// read and printed, its file written, each as the options ask.
Outcome MakeAndWrite(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                     ProgressLine& progress) {
    const bool wantsPicture = WantsPicture(options);
    const bool jsonFile = wantsPicture && FormatOf(options) == OutputFormat::Json;
    const bool findsSolution = options.solution || options.stats || jsonFile;
    const Making making = MakeAsAsked(options, seed, findsSolution, out, progress);
    if (!making.maze) return Failure{making.reason, making.status};
    if (!wantsPicture && !options.stats) return std::nullopt;
    if (auto failure = FigureAsAsked(options, *making.maze, findsSolution, options.stats || jsonFile, out))
        return Failure{*failure};
    if (!wantsPicture) return std::nullopt;
    if (options.solution && FamilyOf(FormatOf(options)) != formats::Family::Data && !making.maze->ShowsSolution()) {
        progress.Finish();
        std::fprintf(errors, "halvek-cli: warning: --solution is not drawn: the cells leave no room for it inside "
                             "their walls\n");
    }
    if (auto failure = WriteOutput(options, *making.maze, progress)) return Failure{*failure};
    return std::nullopt;
}

} // namespace

int Generate(const CliOptions& options, std::FILE* out, std::FILE* errors, ProgressLine& progress) {
    // Only the bitmap format has a size limit that pictures can reach.
    if (WantsPicture(options) && FormatOf(options) == OutputFormat::Bitmap &&
        !PictureFits(options.parameters, options.depth, errors))
        return 1;
    const std::uint32_t seed = options.seed.value_or(maze::ClockSeed());
    if (options.book) return GenerateBook(options, seed, errors, progress);
    if (StreamsRows(options)) return GenerateStreamed(options, seed, out, errors, progress);
    const Outcome failure = MakeAndWrite(options, seed, out, errors, progress);
    // A message starts on a line of its own, not after the progress shown.
    progress.Finish();
    if (failure) return Fail(errors, failure->reason, failure->status);
    return 0;
}

} // namespace cli
