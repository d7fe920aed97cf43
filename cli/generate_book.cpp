/*
 * Turns the command line's options into a BookJob, hands it to WriteBookFile and gives the outcome
 * back as an exit status, with one line of error on failure.
 */
#include "cli/generate_book.h"

#include "cli/book_job.h"
#include "cli/generate_common.h"
#include "cli/made_graph_maze.h"
#include "cli/vector_output.h"

namespace cli {

int GenerateBook(const CliOptions& options, std::uint32_t seed, std::FILE* errors, ProgressLine& progress) {
    BookJob job;
    // Copied first, since the lines below overwrite the recipe's maze, wall width and colours.
    job.recipe = options.bookRecipe;
    job.recipe.maze = ShapedRequestOf(options, seed, false);
    job.recipe.wallWidth = options.wallWidth;
    job.recipe.solutionColor = options.solutionColor;
    job.recipe.background = options.windowColor;
    job.path = OutputPath(options);
    job.outputName = OutputName(options);
    job.progress = [&progress](int written, int total) { progress.Update("writing", written, total); };
    const BookOutcome outcome = WriteBookFile(job);
    progress.Finish();
    if (outcome.status != 0) return Fail(errors, outcome.reason, outcome.status);
    return 0;
}

} // namespace cli
