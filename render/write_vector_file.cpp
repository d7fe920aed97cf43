/*
 * Saves a maze picture or a set of pages to a file and turns the outcome into one
 * VectorWriteResult. SVG text goes through bmp::WriteStreamedFile, which supplies the byte sink.
 * PDF goes through WritePdfFile, which opens a replacing file, wraps its Write in a SinkDevice for
 * the PDF writer, and commits at the very end. A cancel of a PDF travels through a flag that
 * WritePdfFile owns and the progress wrappers set.
 */
#include "render/write_vector_file.h"

#include <algorithm>
#include <functional>
#include <new>
#include <optional>

#include "bmpfile/write_bitmap_file.h"
#include "platform/os/replacing_file.h"
#include "platform/pages/write_pages_pdf.h"
#include "render/pdf_export.h"
#include "render/pdf_trim_boxes.h"
#include "render/sink_device.h"
#include "render/svg_export.h"

namespace render {

namespace {

VectorWriteResult NoMemory(VectorFormat format) {
    return {false, "not enough memory to write the " + std::string(formats::InfoOf(format).document), 0, true};
}

VectorWriteResult Cancelled() { return {false, "cancelled", 0, false, true}; }

VectorWriteResult WriteSvgFile(const std::string& path,
                               const std::function<bmp::StreamResult(const bmp::ByteSink&)>& stream) {
    const bmp::WriteResult written = bmp::WriteStreamedFile(path, stream);
    // These two cases are taken out before the general one, which fills in only the reason and
    // code and would leave the outOfMemory and cancelled flags unset.
    if (written.status == bmp::WriteResult::Status::OutOfMemory) return NoMemory(formats::Format::Svg);
    if (written.status == bmp::WriteResult::Status::Cancelled) return Cancelled();
    if (!written.ok()) return {false, written.reason, written.code};
    return {};
}

// The page goes to the file as it is drawn; memory running out, a stop or a
// refused write abandons the file, which is then never put in place.
VectorWriteResult WritePdfFile(const std::string& path, const std::function<bool(QIODevice&, bool& cancelled)>& write) {
    try {
        platform::ReplacingFile file = platform::ReplacingFile::Open(path);
        if (!file.is_open()) return {false, file.error().reason, file.error().code};
        // The device's sink refers to `file`, so `file` must be declared before it and outlive it.
        SinkDevice device([&file](std::span<const std::byte> piece) { return file.Write(piece); });
        bool cancelled = false;
        const bool painted = write(device, cancelled);
        // The order goes from the most definite cause to the vaguest. A stop or a refused write
        // may also make `painted` false, and testing that first would hide the real reason behind
        // the general message.
        if (cancelled) return Cancelled();
        if (device.failed()) return {false, file.error().reason, file.error().code};
        if (!painted) return {false, "the document could not be made", 0};
        if (!file.Commit()) return {false, file.error().reason, file.error().code};
        return {};
    } catch (const std::bad_alloc&) {
        return NoMemory(formats::Format::Pdf);
    }
}

// A format of another family than the vector one, refused.
std::optional<VectorWriteResult> RefusedFormat(VectorFormat format) {
    const formats::FormatInfo& info = formats::InfoOf(format);
    if (info.family == formats::Family::Vector) return std::nullopt;
    return VectorWriteResult{false, "a " + std::string(info.document) + " is not drawn as lines", 0};
}

} // namespace

VectorWriteResult WriteVectorFile(VectorFormat format, const Picture& picture, platform::ColorRef background,
                                  const std::string& path, const DrawProgress& progress,
                                  std::optional<QPageLayout::Orientation> pdfOrientation) {
    if (auto refused = RefusedFormat(format)) return *refused;
    if (format == formats::Format::Svg)
        return WriteSvgFile(path,
                            [&](const bmp::ByteSink& sink) { return StreamSvg(picture, background, sink, progress); });
    return WritePdfFile(path, [&](QIODevice& device, bool& cancelled) {
        const DrawProgress watched = [&](std::int64_t done, std::int64_t total) {
            // No test for an empty `progress` is needed here, since this wrapper is passed on only
            // when there is one.
            cancelled = !progress(done, total);
            return !cancelled;
        };
        return WritePdf(device, picture, progress ? watched : progress, pdfOrientation);
    });
}

VectorWriteResult WritePagesFile(const platform::PageSource& source, const QString& title, const std::string& path,
                                 const std::function<bool(int written, int total)>& progress) {
    // Pages that are trimmed take a second pass to say so in the file;
    // others are written straight through, as they always were.
    const bool trimmed = source.PageCount() > 0 && source.TrimBox(0);
    // The first page decides for the whole document. With no pages TrimBox is not asked and the
    // plain writer is used.
    const auto write = trimmed ? WriteTrimmedPagesPdf : platform::WritePagesPdf;
    return WritePdfFile(path, [&](QIODevice& device, bool& cancelled) {
        return write(source, device, title, [&](int written, int total) {
            // This wrapper is passed on even when `progress` is empty; the && then skips the call
            // and `cancelled` stays false.
            cancelled = progress && !progress(written, total);
            return !cancelled;
        });
    });
}

} // namespace render
