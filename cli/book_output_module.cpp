// halvek-cli's books, in its vector module: the book is laid out by the
// book library and written through Qt's PDF writer a page at a time.
#include <QString>

#include <new>
#include <type_traits>

#include "book/book.h"
#include "cli/module_application.h"
#include "cli/vector_output_module.h"
#include "render/write_vector_file.h"

namespace {

cli::BookOutcome Write(const cli::BookJob& job) {
    cli::EnsureOffscreenApplication();
    const book::BookResult made = book::MakeBook(job.recipe);
    if (!made.pages) return {made.refused ? 2 : 1, made.error};
    const QString title =
        job.recipe.title.empty() ? QStringLiteral("Mazes") : QString::fromStdString(job.recipe.title);
    const render::VectorWriteResult written =
        render::WritePagesFile(*made.pages, title, job.path, [&job](int done, int total) {
            if (job.progress) job.progress(done, total);
            return true;
        });
    if (written.ok) return {};
    if (written.outOfMemory) return {1, "not enough memory to write the book"};
    return {1, "cannot write " + job.outputName + ": " + written.reason};
}

} // namespace

extern "C" __attribute__((visibility("default"))) void halvek_cli_write_book(const cli::BookJob* job,
                                                                              cli::BookOutcome* outcome) {
    static_assert(std::is_same_v<decltype(&halvek_cli_write_book), cli::BookWriter>);
    try {
        *outcome = Write(*job);
    } catch (const std::bad_alloc&) {
        // The file, not yet in place, was abandoned on the way out.
        outcome->status = 1;
        outcome->reason = "not enough memory to write the book";
    }
}
