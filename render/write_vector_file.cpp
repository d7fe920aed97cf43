#include "render/write_vector_file.h"

#include <functional>
#include <new>

#include "bmpfile/write_bitmap_file.h"
#include "platform/os/replacing_file.h"
#include "render/pdf_export.h"
#include "render/shape_svg.h"
#include "render/sink_device.h"
#include "render/svg_export.h"

namespace render {

namespace {

VectorWriteResult NoMemory(const char* document) {
    return {false, std::string("not enough memory to write the ") + document, 0, true};
}

VectorWriteResult WriteSvgFile(const std::string& path,
                               const std::function<bmp::StreamResult(const bmp::ByteSink&)>& stream) {
    const bmp::WriteResult written = bmp::WriteStreamedFile(path, stream);
    if (written.status == bmp::WriteResult::Status::OutOfMemory) return NoMemory("SVG document");
    if (!written.ok()) return {false, written.reason, written.code};
    return {};
}

// Qt's PDF writer holds the page's content until it ends the page, so a
// large maze can run out of memory in it; the file is then abandoned.
VectorWriteResult WritePdfFile(const std::string& path, const std::function<bool(QIODevice&)>& write) {
    try {
        platform::ReplacingFile file = platform::ReplacingFile::Open(path);
        if (!file.is_open()) return {false, file.error().reason, file.error().code};
        SinkDevice device([&file](std::span<const std::byte> piece) { return file.Write(piece); });
        const bool painted = write(device);
        if (device.failed()) return {false, file.error().reason, file.error().code};
        if (!painted) return {false, "the document could not be made", 0};
        if (!file.Commit()) return {false, file.error().reason, file.error().code};
        return {};
    } catch (const std::bad_alloc&) {
        return NoMemory("PDF document");
    }
}

} // namespace

VectorWriteResult WriteVectorFile(VectorFormat format, const MazeScene& scene, platform::ColorRef background,
                                  const std::string& path) {
    if (format == VectorFormat::Svg)
        return WriteSvgFile(path, [&](const bmp::ByteSink& sink) { return StreamSvg(scene, background, sink); });
    return WritePdfFile(path, [&](QIODevice& device) { return WritePdf(device, scene); });
}

VectorWriteResult WriteVectorFile(VectorFormat format, const ShapePicture& picture, platform::ColorRef background,
                                  const std::string& path) {
    if (format == VectorFormat::Svg)
        return WriteSvgFile(path, [&](const bmp::ByteSink& sink) { return StreamShapeSvg(picture, background, sink); });
    return WritePdfFile(path, [&](QIODevice& device) { return WritePdf(device, picture); });
}

} // namespace render
