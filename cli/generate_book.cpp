#include "cli/generate_book.h"

#include "cli/book_job.h"
#include "cli/generate_common.h"
#include "cli/generate_shaped.h"
#include "cli/vector_output.h"

namespace cli {

int GenerateBook(const CliOptions& options, std::uint32_t seed, std::FILE* errors, ProgressLine& progress) {
    BookJob job;
    job.count = *options.book;
    job.perPage = options.perPage.value_or(1);
    job.paper = options.paper.value_or(BookPaper::A4);
    job.title = options.title.value_or(std::string());
    job.answers = options.answers;
    job.cellMillimetres = options.cellMillimetres;
    job.recipe = ShapedRequestOf(options, seed, false);
    job.remakeArguments = options.remakeArguments;
    job.wallWidth = options.wallWidth;
    job.solutionColor = options.solutionColor;
    job.background = options.windowColor;
    job.path = OutputPath(options);
    job.outputName = OutputName(options);
    job.progress = [&progress](int written, int total) { progress.Update("writing", written, total); };
    const BookOutcome outcome = WriteBookFile(job);
    progress.Finish();
    if (outcome.status != 0) return Fail(errors, outcome.reason, outcome.status);
    return 0;
}

} // namespace cli
