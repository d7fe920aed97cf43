#include "docview/picture_export.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "docview/write_failure_text.h"
#include "maze/maze_bands.h"
#include "platform/framework/prompts.h"
#include "pngfile/write_png_file.h"
#include "render/write_vector_file.h"
#include "res/window_texts.h"

namespace docview {

namespace {

struct ExportFilter {
    const char* text;
    const char* extension;
    ExportFormat format;
    bool withSolution;
};

constexpr ExportFilter kFilters[] = {
    {res::texts::kPngFilter, "png", ExportFormat::Png, false},
    {res::texts::kPngWithSolutionFilter, "png", ExportFormat::Png, true},
    {res::texts::kSvgFilter, "svg", ExportFormat::Svg, false},
    {res::texts::kSvgWithSolutionFilter, "svg", ExportFormat::Svg, true},
    {res::texts::kPdfFilter, "pdf", ExportFormat::Pdf, false},
    {res::texts::kPdfWithSolutionFilter, "pdf", ExportFormat::Pdf, true},
};

} // namespace

std::optional<ExportChoice> AskExport(QWidget* parent, bool solutionShown) {
    QStringList filters;
    for (const ExportFilter& filter : kFilters) filters << res::texts::Text(filter.text);
    QString selected;
    const platform::SaveRequest request{.title = res::texts::Text(res::texts::kExportTitle),
                                        .filters = filters,
                                        .proposedPath = QStringLiteral("maze"),
                                        .selectedFilter = filters[solutionShown ? 1 : 0],
                                        .chosenFilter = &selected};
    QString path = platform::Prompts::Current().AskSavePath(parent, request);
    if (path.isEmpty()) return std::nullopt;
    const ExportFilter* filter = &kFilters[std::max<qsizetype>(0, filters.indexOf(selected))];
    // A name that ends in another format's extension asks for that format,
    // with or without the solution as chosen; any other name gets the
    // chosen format's extension.
    const QString suffix = QFileInfo(path).suffix();
    const auto named = std::find_if(std::begin(kFilters), std::end(kFilters), [&](const ExportFilter& f) {
        return f.withSolution == filter->withSolution &&
               suffix.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0;
    });
    if (named != std::end(kFilters)) filter = &*named;
    else path += QLatin1Char('.') + QLatin1String(filter->extension);
    return ExportChoice{QFile::encodeName(path).toStdString(), filter->format, filter->withSolution};
}

QString ExportFailureText(const bmp::WriteResult& result, const std::string& path) {
    return WriteFailureText(result, QFile::decodeName(QByteArray::fromStdString(path)),
                            {res::texts::kExportFailed, res::texts::kPngTooLarge, res::texts::kExportNoMemory});
}

std::optional<QString> WriteExport(const ExportChoice& choice, const maze::CarvedMaze& carved,
                                   const maze::MazeParameters& parameters, platform::ColorRef windowColor, int depth,
                                   const maze::MazeMarks& marks, const platform::RowProgress& progress) {
    if (choice.format == ExportFormat::Png) {
        const maze::MazeBands bands(carved, parameters, windowColor, depth, marks);
        const bmp::WriteResult written = png::WritePngFile(bands, depth, choice.path, progress);
        if (written.ok() || written.status == bmp::WriteResult::Status::Cancelled) return std::nullopt;
        return ExportFailureText(written, choice.path);
    }
    const render::VectorFormat format =
        choice.format == ExportFormat::Svg ? render::VectorFormat::Svg : render::VectorFormat::Pdf;
    const render::VectorWriteResult written =
        render::WriteVectorFile(format, render::MazeScene{&carved, parameters, marks}, windowColor, choice.path);
    if (written.ok) return std::nullopt;
    const auto status = written.outOfMemory ? bmp::WriteResult::Status::OutOfMemory : bmp::WriteResult::Status::FileError;
    return ExportFailureText(bmp::WriteResult{status, written.reason, written.code}, choice.path);
}

} // namespace docview
