#include "cli/vector_output.h"

namespace cli {

// Built without Qt: the bitmap and PNG formats only.
constexpr const char* kAbsent = "this halvek-cli was built without SVG and PDF support";

std::optional<std::string> WriteVectorFile(OutputFormat, const PictureScene&, platform::ColorRef, const std::string&) {
    return kAbsent;
}

BookOutcome WriteBookFile(const BookJob&) { return {1, kAbsent}; }

std::optional<std::string> WritePosterFile(const PictureScene&, const PosterGrid&, const std::string&) {
    return kAbsent;
}

} // namespace cli
