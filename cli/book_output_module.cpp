// halvek-cli's books, in its vector module: the book is laid out by the
// book library and written through Qt's PDF writer a page at a time.
#include <QCoreApplication>
#include <QGuiApplication>

#include <new>
#include <type_traits>

#include "book/book.h"
#include "cli/vector_output_module.h"
#include "platform/os/replacing_file.h"
#include "platform/pages/write_pages_pdf.h"
#include "render/sink_device.h"

namespace {

// Text on a page needs a QGuiApplication, and halvek-cli has none: one is
// made on the offscreen platform, whatever the environment names, and kept
// until the process ends (destroyed at exit it would outlive Qt's statics).
void MakeApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 3;
    static char name[] = "halvek-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    new QGuiApplication(argc, argv);
}

// Qt's own notes (a runtime folder it would like, a font it substitutes)
// are not halvek-cli's to print: its terminal says only what it did.
void Unheard(QtMsgType, const QMessageLogContext&, const QString&) {}

book::Paper PaperOf(cli::BookPaper paper) {
    switch (paper) {
    case cli::BookPaper::Letter:
        return book::Paper::Letter;
    case cli::BookPaper::Book:
        return book::Paper::Book;
    case cli::BookPaper::A4:
        break;
    }
    return book::Paper::A4;
}

book::BookOptions OptionsOf(const cli::BookJob& job) {
    book::BookOptions options;
    options.count = job.count;
    options.perPage = job.perPage;
    options.paper = PaperOf(job.paper);
    options.title = QString::fromStdString(job.title);
    options.answers = job.answers;
    options.cellMillimetres = job.cellMillimetres;
    options.recipe = job.recipe;
    options.remakeArguments = job.remakeArguments;
    options.wallWidth = job.wallWidth;
    options.solutionColor = job.solutionColor;
    options.background = job.background;
    return options;
}

cli::BookOutcome Write(const cli::BookJob& job) {
    MakeApplication();
    const book::BookResult made = book::MakeBook(OptionsOf(job));
    if (!made.pages) return {made.refused ? 2 : 1, made.error};
    const std::string cannot = "cannot write " + job.outputName + ": ";
    platform::ReplacingFile file = platform::ReplacingFile::Open(job.path);
    if (!file.is_open()) return {1, cannot + file.error().reason};
    render::SinkDevice device([&file](std::span<const std::byte> piece) { return file.Write(piece); });
    const QString title = job.title.empty() ? QStringLiteral("Mazes") : QString::fromStdString(job.title);
    const bool written = platform::WritePagesPdf(*made.pages, device, title, [&job](int done, int total) {
        if (job.progress) job.progress(done, total);
        return true;
    });
    if (device.failed()) return {1, cannot + file.error().reason};
    if (!written) return {1, cannot + "a page could not be made"};
    if (!file.Commit()) return {1, cannot + file.error().reason};
    return {};
}

} // namespace

extern "C" __attribute__((visibility("default"))) void halvek_cli_write_book(const cli::BookJob* job,
                                                                              cli::BookOutcome* outcome) {
    static_assert(std::is_same_v<decltype(&halvek_cli_write_book), cli::BookWriter>);
    const QtMessageHandler previous = qInstallMessageHandler(Unheard);
    try {
        *outcome = Write(*job);
    } catch (const std::bad_alloc&) {
        // The file, not yet in place, was abandoned on the way out.
        outcome->status = 1;
        outcome->reason = "not enough memory to write the book";
    }
    qInstallMessageHandler(previous);
}
