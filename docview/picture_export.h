#pragma once

#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "formats/output_formats.h"
#include "maze/carved_maze.h"
#include "maze/maze_marks.h"
#include "maze/maze_parameters.h"
#include "platform/raster/band_painter.h"
#include "shape/shape_scene.h"

class QWidget;

namespace docview {

// The formats the export dialog offers: the rows of formats::kOutputFormats
// with a filter text.
using ExportFormat = formats::Format;

// What 导出 writes: where, in which format, and whether the solution shows.
struct ExportChoice {
    std::string path;
    ExportFormat format = ExportFormat::Png;
    bool withSolution = false;
};

// Asks with the save dialog, which offers each format with and without the
// solution; the one chosen first is the one the view shows. A name without
// the format's extension gets it. Nothing when the user cancels.
std::optional<ExportChoice> AskExport(QWidget* parent, bool solutionShown);

// Writes the picture of the maze with `marks` as `choice` asks: a PNG of
// the pixels a display of `depth` bits shows, in the window colour, or an
// SVG over that colour, or a PDF page. `progress` hears the rows or the
// lines written so far of all and may stop the writing, which leaves any
// file at the path as it was. Returns the failure in Chinese, nothing when
// written or cancelled.
std::optional<QString> WriteExport(const ExportChoice& choice, const maze::CarvedMaze& carved,
                                   const maze::MazeParameters& parameters, platform::ColorRef windowColor, int depth,
                                   const maze::MazeMarks& marks, const platform::RowProgress& progress,
                                   std::optional<QPageLayout::Orientation> pdfOrientation = {});

// The same for a maze of any shape drawn from `scene`, in the picture of
// `parameters`.
std::optional<QString> WriteExport(const ExportChoice& choice, const shape::ShapeScene& scene,
                                   const maze::MazeParameters& parameters, platform::ColorRef windowColor, int depth,
                                   const platform::RowProgress& progress,
                                   std::optional<QPageLayout::Orientation> pdfOrientation = {});

// The sentence for a failed export of the picture file.
QString ExportFailureText(const bmp::WriteResult& result, const std::string& path);

} // namespace docview
