/*
 * Runs the command line from its arguments to an exit status. Options that cannot be parsed end it
 * with 2, help and version print and end it with 0, and otherwise the status is that of Generate.
 * The interrupt cleanup is installed before any of this, so it is in place when the work starts.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

#include "cli/cli_options.h"
#include "cli/generate.h"
#include "cli/progress_line.h"
#include "platform/os/interrupt_cleanup.h"

int main(int argc, char** argv) {
#if defined(SIGXFSZ)
    // A file-size limit then fails the write, which is reported and leaves
    // any existing file alone, instead of killing the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    platform::InstallInterruptCleanup();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "halvek-cli: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(cli::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::puts(cli::VersionLine().c_str());
        return 0;
    }
    for (const std::string& warning : parsed.warnings) std::fprintf(stderr, "halvek-cli: warning: %s\n", warning.c_str());
    const cli::CliOptions& options = *parsed.options;
    // Openings, figures or the file itself on standard output would mix with a progress line on
    // the same terminal, so ShowsProgress has to know of them.
    const bool printsToOutput = options.openings || options.stats || cli::WritesToStandardOutput(options);
    const bool showsProgress = cli::ShowsProgress(
        ::isatty(STDERR_FILENO) == 1, cli::SameTerminal(STDOUT_FILENO, STDERR_FILENO), printsToOutput);
    cli::ProgressLine progress(stderr, showsProgress && !options.quiet);
    return cli::Generate(options, stdout, stderr, progress);
}
