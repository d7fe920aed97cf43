#pragma once

#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "docview/shown_maze.h"
#include "formats/output_formats.h"
#include "platform/pages/page_source.h"
#include "platform/raster/band_painter.h"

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

// Writes the picture of `maze` with its doors, and its solution when the
// choice asks (found on the way when not known yet), as `choice` asks: a PNG
// of the pixels a display of the maze's depth shows, in its window colour,
// or an SVG over that colour, or a PDF page. `progress` hears the rows or
// the lines written so far of all and may stop the writing, which leaves
// any file at the path as it was. Returns the failure in Chinese, nothing
// when written or cancelled. May run on a working thread.
std::optional<QString> WriteExport(const ExportChoice& choice, const ShownMaze& maze,
                                   const platform::RowProgress& progress,
                                   std::optional<QPageLayout::Orientation> pdfOrientation = {});

// Writes every page of `pages` to `path` as one PDF document titled
// `title`, replacing any file there only once all of it is written.
// `progress` hears the pages written so far of all and may stop the
// writing, which leaves any file at the path as it was. Returns the failure
// in Chinese, nothing when written or cancelled.
std::optional<QString> WritePagesPdfFile(const platform::PageSource& pages, const QString& title,
                                         const std::string& path, const platform::RowProgress& progress);

// The sentence for a failed export of the picture file.
QString ExportFailureText(const bmp::WriteResult& result, const std::string& path);

} // namespace docview
