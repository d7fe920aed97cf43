/*
 * Takes an export from the save dialog to the written file. AskExport turns the user's answer into
 * an ExportChoice, and WriteExport carries it out, first deriving a maze with the solution marked
 * when the choice wants one. Pixel and vector writers report in different result types, so
 * PngFailure and VectorFailure bring both to one form: a sentence for the user, or nothing.
 * WritePagesPdfFile goes the same way for a document of several pages.
 */
#include "docview/picture_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "docview/write_failure_text.h"
#include "platform/framework/prompts.h"
#include "pngfile/write_png_file.h"
#include "render/write_vector_file.h"
#include "res/window_texts.h"

namespace docview {

namespace {

// One file type of the dialog: a format, plain or with the solution.
struct ExportFilter {
    const formats::FormatInfo* info;
    bool withSolution;

    const char* text() const { return withSolution ? info->filterWithSolution : info->filter; }
    QLatin1String extension() const {
        // Takes the first extension listed for the format, so the list must not be empty. The
        // result is a view of the table's characters, not a copy.
        return QLatin1String(info->extensions.front().data(), qsizetype(info->extensions.front().size()));
    }
};

// In the order of the table, each format plain and then with the solution.
std::vector<ExportFilter> ExportFilters() {
    std::vector<ExportFilter> filters;
    // The loop variable must stay a reference: the filters keep its address, and a copy would be
    // gone after each pass.
    for (const formats::FormatInfo& info : formats::kOutputFormats) {
        if (info.filter == nullptr) continue;
        // Plain sits at even positions and the solution right after it, so 0 and 1 are the first
        // format without and with it. AskExport picks its initial filter by these two positions.
        filters.push_back({&info, false});
        filters.push_back({&info, true});
    }
    return filters;
}

constexpr const char* kFolderKey = "Export/Folder";

// The name the dialog proposes: in the folder the last export went to,
// while it is still there.
QString ProposedPath() {
    const QString folder = QSettings().value(QLatin1String(kFolderKey)).toString();
    const QString name = QStringLiteral("maze");
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir(folder).filePath(name) : name;
}

} // namespace

std::optional<ExportChoice> AskExport(QWidget* parent, bool solutionShown) {
    const std::vector<ExportFilter> types = ExportFilters();
    QStringList filters;
    // Built in the same order as types, so that a position in one list is valid in the other.
    for (const ExportFilter& filter : types) filters << res::texts::Text(filter.text());
    QString selected;
    const platform::SaveRequest request{.title = res::texts::Text(res::texts::kExportTitle),
                                        .filters = filters,
                                        .proposedPath = ProposedPath(),
                                        .selectedFilter = filters[solutionShown ? 1 : 0],
                                        .chosenFilter = &selected};
    QString path = platform::Prompts::Current().AskSavePath(parent, request);
    // An empty path means the dialog was cancelled; the remembered folder then stays as it was.
    if (path.isEmpty()) return std::nullopt;
    // Stored before anything is written, so the folder is remembered even if the export later
    // fails.
    QSettings().setValue(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
    // The dialog reports its filter as text, which is looked up to get the entry back. When the
    // text is not in the list, indexOf gives -1 and the first entry is taken: the first format,
    // without the solution.
    ExportFilter filter = types[std::size_t(std::max<qsizetype>(0, filters.indexOf(selected)))];
    // A name that ends in another exported format's extension asks for that
    // format, with or without the solution as chosen; any other name gets
    // the chosen format's extension.
    const formats::FormatInfo* named = formats::FormatWithExtension(QFileInfo(path).suffix().toStdString());
    // With the PNG filter chosen, a name ending in an SVG extension is exported as SVG, and only
    // the format changes, not withSolution. In a name like maze.v2 the ending belongs to no
    // format, so the extension is added after it and v2 stays. A known format without a filter
    // text is treated the same way.
    if (named != nullptr && named->filter != nullptr) filter.info = named;
    else path += QLatin1Char('.') + filter.extension();
    // From here on the path is held in the file system's own encoding; ExportFailureText decodes
    // it again for display.
    return ExportChoice{QFile::encodeName(path).toStdString(), filter.info->format, filter.withSolution};
}

QString ExportFailureText(const bmp::WriteResult& result, const std::string& path) {
    return WriteFailureText(result, QFile::decodeName(QByteArray::fromStdString(path)),
                            {res::texts::kExportFailed, res::texts::kPngTooLarge, res::texts::kExportNoMemory});
}

namespace {

std::optional<QString> PngFailure(const bmp::WriteResult& written, const std::string& path) {
    // Success and cancelling both give nothing, so a caller that must tell them apart has to
    // remember whether its progress callback stopped the writing.
    if (written.ok() || written.status == bmp::WriteResult::Status::Cancelled) return std::nullopt;
    return ExportFailureText(written, path);
}

std::optional<QString> VectorFailure(const render::VectorWriteResult& written, const std::string& path) {
    if (written.ok || written.cancelled) return std::nullopt;
    // The vector result has flags instead of a status. Running out of memory is picked out first,
    // and any other failure counts as a file error, with its reason and code passed on.
    const auto status = written.outOfMemory ? bmp::WriteResult::Status::OutOfMemory : bmp::WriteResult::Status::FileError;
    return ExportFailureText(bmp::WriteResult{status, written.reason, written.code}, path);
}

std::optional<QString> WritePicture(const ExportChoice& choice, const ShownMaze& maze, bool withSolution,
                                    const platform::RowProgress& progress,
                                    std::optional<QPageLayout::Orientation> pdfOrientation) {
    const ShownMaze::Setting& setting = maze.setting();
    // Only the PNG branch uses the colour depth, and only the vector branch uses the page
    // orientation and draws from lines instead of bands.
    if (choice.format == ExportFormat::Png) {
        const std::shared_ptr<const platform::BandSource> bands = maze.Bands(withSolution);
        // No bands means there was no memory for them, so the failure is reported before the
        // writer is called.
        if (!bands) return PngFailure({bmp::WriteResult::Status::OutOfMemory, {}, 0}, choice.path);
        return PngFailure(png::WritePngFile(*bands, setting.depth, choice.path, progress), choice.path);
    }
    return VectorFailure(render::WriteVectorFile(choice.format, maze.Lines(withSolution), setting.windowColor,
                                                 choice.path, progress, pdfOrientation),
                         choice.path);
}

} // namespace

std::optional<QString> WriteExport(const ExportChoice& choice, const ShownMaze& maze,
                                   const platform::RowProgress& progress,
                                   std::optional<QPageLayout::Orientation> pdfOrientation) {
    if (!choice.withSolution) return WritePicture(choice, maze, false, progress, pdfOrientation);
    // The marks go on a maze derived from the one passed in, which is const and stays unchanged.
    // The local result is kept until the writing below has finished.
    const ShownMaze::Marked marked = maze.WithMarks(maze.WithDoors({}), true);
    if (marked.result == ShownMaze::MarkResult::NoPath) return res::texts::Text(res::texts::kShapeNoPath);
    // A missing path has its own sentence above; whatever else went wrong here is told as a lack
    // of memory.
    if (marked.result != ShownMaze::MarkResult::Done)
        return ExportFailureText({bmp::WriteResult::Status::OutOfMemory, {}, 0}, choice.path);
    return WritePicture(choice, *marked.maze, true, progress, pdfOrientation);
}

std::optional<QString> WritePagesPdfFile(const platform::PageSource& pages, const QString& title,
                                         const std::string& path, const platform::RowProgress& progress) {
    // The progress callback may be empty, and then the answer is true, so the pages are written
    // without a chance to stop.
    return VectorFailure(render::WritePagesFile(pages, title, path,
                                                [&progress](int done, int total) { return !progress || progress(done, total); }),
                         path);
}

} // namespace docview
