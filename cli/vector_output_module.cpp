#include "cli/vector_output_module.h"

#include <new>
#include <string>
#include <type_traits>

#include "render/write_vector_file.h"

// The renderer paints onto Qt's SVG generator and PDF writer, which need no
// application object and no display.
extern "C" __attribute__((visibility("default"))) const char* halvek_cli_write_vector_file(
    formats::Format format, const render::MazeScene* scene, platform::ColorRef background, const char* path) {
    static_assert(std::is_same_v<decltype(&halvek_cli_write_vector_file), cli::VectorWriter>);
    thread_local std::string reason;
    // No exception may cross into halvek-cli; the writer abandons its file
    // when memory runs out, and so does unwinding out of it.
    try {
        const render::VectorWriteResult written = render::WriteVectorFile(format, *scene, background, path);
        if (written.ok) return nullptr;
        reason = written.reason;
        return reason.c_str();
    } catch (const std::bad_alloc&) {
        // Whole texts, as building one would need the memory that ran out.
        return format == formats::Format::Pdf ? "not enough memory to write the PDF document"
                                              : "not enough memory to write the SVG document";
    }
}
