#pragma once

#include <optional>
#include <string>

#include "cli/book_job.h"
#include "cli/cli_options.h"
#include "cli/picture_scene.h"

namespace cli {

// Writes the picture of `scene` at `path` as an SVG (over `background`) or
// PDF file. Returns nothing on success, else the reason in one English phrase.
std::optional<std::string> WriteVectorFile(OutputFormat format, const PictureScene& scene,
                                           platform::ColorRef background, const std::string& path);

// Writes the book `job` asks for through the vector module.
BookOutcome WriteBookFile(const BookJob& job);
// Writes the picture of `scene` as a PDF poster across `grid`'s pages at
// `path`. Returns nothing on success, else the reason in one English phrase.
std::optional<std::string> WritePosterFile(const PictureScene& scene, const PosterGrid& grid, const std::string& path);

} // namespace cli
