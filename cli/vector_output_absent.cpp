#include "cli/vector_output.h"

namespace cli {

// Built without Qt: the bitmap and PNG formats only.
std::optional<std::string> WriteVectorFile(OutputFormat, const render::MazeScene&, platform::ColorRef,
                                           const std::string&) {
    return "this halvek-cli was built without SVG and PDF support";
}

} // namespace cli
