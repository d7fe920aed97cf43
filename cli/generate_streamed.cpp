#include "cli/generate_streamed.h"

#include <optional>
#include <string>

#include "cli/generate_common.h"
#include "cli/made_square_maze.h"
#include "maze/carve/eller_window.h"
#include "maze/maze_bands.h"

namespace cli {

// Eller's carving can go down the maze as a top-down writer reads it, so a
// maze of any height is never whole in memory. What needs the whole maze
// (the solution, loops, the figures and so a JSON file, the longest doors,
// a bitmap stored bottom row first, the vector formats) takes the road of
// the other algorithms.
bool StreamsRows(const CliOptions& options) {
    if (options.algorithm != maze::Algorithm::Eller || options.solution) return false;
    if (options.braid != 0.0 || options.longestDoors || options.stats) return false;
    const OutputFormat format = FormatOf(options);
    return (options.openings && !options.output) || format == OutputFormat::Png || format == OutputFormat::Text;
}

int GenerateStreamed(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                     ProgressLine& progress) {
    const auto& p = options.parameters;
    std::optional<LinePrinter> printer;
    maze::OpeningSink sink;
    if (options.openings) sink = PrintedTo(printer.emplace(out));
    std::optional<maze::EllerWindow> rows = maze::EllerWindow::Create(p.m_nCols, p.m_nRows, seed, sink);
    if (!rows) return Fail(errors, CarveFailure(options));
    bmp::WriteResult written;
    const std::string path = OutputPath(options);
    const OutputFormat format = FormatOf(options);
    const maze::MazeMarks marks{options.doors, {}, options.solutionColor};
    if (format == OutputFormat::Text && (!options.openings || options.output)) {
        written = bmp::WriteStreamedFile(path, [&](const bmp::ByteSink& bytes) {
            return StreamSquareData(OutputFormat::Text, *rows, nullptr, marks, false, bytes);
        });
    } else if (!options.openings || options.output) {
        const maze::MazeBands picture(*rows, p, options.windowColor, options.depth, marks);
        written = WriteRaster(picture, OutputFormat::Png, options.depth, path, progress);
    }
    // The openings of rows the picture did not reach, as when it could not be written.
    rows->Finish();
    progress.Finish();
    if (printer && !printer->Finish()) return Fail(errors, StandardOutputFailure("the openings"));
    if (!written.ok()) return Fail(errors, WriteFailure(written, OutputName(options), format));
    return 0;
}

} // namespace cli
