#pragma once

#include <optional>
#include <string>

#include "cli/book_job.h"
#include "cli/cli_options.h"
#include "render/maze_scene.h"
#include "shape/shape_scene.h"

namespace cli {

// Writes the scene at `path` as an SVG (over `background`) or PDF file.
// Returns nothing on success, else the reason in one English phrase.
std::optional<std::string> WriteVectorFile(OutputFormat format, const render::MazeScene& scene,
                                           platform::ColorRef background, const std::string& path);
// The same for a maze of any shape, in the picture of `parameters`.
std::optional<std::string> WriteVectorFile(OutputFormat format, const shape::ShapeScene& scene,
                                           const maze::MazeParameters& parameters, platform::ColorRef background,
                                           const std::string& path);

// Writes the book `job` asks for through the vector module.
BookOutcome WriteBookFile(const BookJob& job);
// Writes the square grid's scene, or a maze of any shape in the picture of
// `parameters`, as a PDF poster across `grid`'s pages at `path`. Returns
// nothing on success, else the reason in one English phrase.
std::optional<std::string> WritePosterFile(const render::MazeScene& scene, const PosterGrid& grid,
                                           const std::string& path);
std::optional<std::string> WritePosterFile(const shape::ShapeScene& scene, const maze::MazeParameters& parameters,
                                           const PosterGrid& grid, const std::string& path);

} // namespace cli
