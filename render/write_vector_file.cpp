#include "render/write_vector_file.h"

#include <QColor>

#include "platform/os/replacing_file.h"
#include "render/pdf_export.h"
#include "render/sink_device.h"
#include "render/svg_export.h"

namespace render {

VectorWriteResult WriteVectorFile(VectorFormat format, const MazeScene& scene, platform::ColorRef background,
                                  const std::string& path) {
    platform::ReplacingFile file = platform::ReplacingFile::Open(path);
    if (!file.is_open()) return {false, file.error().reason, file.error().code};
    SinkDevice device([&file](std::span<const std::byte> piece) { return file.Write(piece); });
    const QColor color(platform::RedOf(background), platform::GreenOf(background), platform::BlueOf(background));
    const bool painted = format == VectorFormat::Svg ? WriteSvg(device, scene, color) : WritePdf(device, scene);
    if (device.failed()) return {false, file.error().reason, file.error().code};
    if (!painted) return {false, "the document could not be made", 0};
    if (!file.Commit()) return {false, file.error().reason, file.error().code};
    return {};
}

} // namespace render
