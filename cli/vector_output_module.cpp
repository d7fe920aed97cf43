#include "cli/vector_output_module.h"

#include "cli/module_application.h"
#include <new>
#include <string>
#include <type_traits>
#include <variant>

#include "render/poster_pages.h"
#include "render/picture.h"
#include "render/write_vector_file.h"

namespace {

// Runs `write` so that no exception crosses into halvek-cli: the writer
// abandons its file when memory runs out, and so does unwinding out of it.
// Returns null on success, else the reason.
template <class Write>
const char* Reason(formats::Format format, Write&& write) {
    thread_local std::string reason;
    try {
        const render::VectorWriteResult written = write();
        if (written.ok) return nullptr;
        reason = written.reason;
        return reason.c_str();
    } catch (const std::bad_alloc&) {
        // Whole texts, as building one would need the memory that ran out.
        return format == formats::Format::Pdf ? "not enough memory to write the PDF document"
                                              : "not enough memory to write the SVG document";
    }
}

render::Picture PictureOf(const cli::PictureScene& scene) {
    if (const auto* grid = std::get_if<render::MazeScene>(&scene.scene)) return render::PictureOf(*grid);
    return render::PictureOf(std::get<shape::ShapeScene>(scene.scene), scene.parameters);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void halvek_cli_adopt_interrupt_registry(
    platform::InterruptRegistry* registry) {
    static_assert(std::is_same_v<decltype(&halvek_cli_adopt_interrupt_registry), cli::RegistryAdopter>);
    platform::AdoptInterruptRegistry(registry);
}

// The renderer paints onto Qt's PDF writer, which needs no application
// object and no display.
extern "C" __attribute__((visibility("default"))) const char* halvek_cli_write_vector_file(
    formats::Format format, const cli::PictureScene* scene, platform::ColorRef background, const char* path) {
    static_assert(std::is_same_v<decltype(&halvek_cli_write_vector_file), cli::VectorWriter>);
    return Reason(format, [&] { return render::WriteVectorFile(format, PictureOf(*scene), background, path); });
}

extern "C" __attribute__((visibility("default"))) const char* halvek_cli_write_poster(const cli::PictureScene* scene,
                                                                                      int columns, int rows,
                                                                                      const char* path) {
    static_assert(std::is_same_v<decltype(&halvek_cli_write_poster), cli::PosterWriter>);
    return Reason(formats::Format::Pdf, [&] {
        cli::EnsureOffscreenApplication();
        const std::unique_ptr<render::PosterPages> pages =
            render::PosterPages::Make(render::PosterMaze{PictureOf(*scene), {}}, render::PosterOptions{columns, rows});
        if (!pages) return render::VectorWriteResult{false, "a poster has 1 to 50 pages across and down"};
        return render::WritePagesFile(*pages, QStringLiteral("Maze poster"), path);
    });
}
