#include "cli/vector_output.h"

#include "render/write_vector_file.h"

namespace cli {

// The renderer paints onto Qt's SVG generator and PDF writer, which need no
// application object and no display: the tool stays a plain command-line
// program that links Qt's GUI library only for these two formats.
std::optional<std::string> WriteVectorFile(OutputFormat format, const render::MazeScene& scene,
                                           platform::ColorRef background, const std::string& path) {
    const render::VectorFormat vector = format == OutputFormat::Svg ? render::VectorFormat::Svg : render::VectorFormat::Pdf;
    const render::VectorWriteResult written = render::WriteVectorFile(vector, scene, background, path);
    if (written.ok) return std::nullopt;
    return written.reason;
}

} // namespace cli
