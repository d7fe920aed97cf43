/*
 * Draws a percentage on one terminal line, over and over in place, and wipes it at the end. Update
 * keeps quiet for short runs and limits how often it draws; Finish does nothing unless a line is
 * showing.
 */
#include "cli/progress_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/interrupt_cleanup.h"

namespace cli {

namespace {

constexpr std::chrono::seconds kQuietStart{1};
constexpr std::chrono::milliseconds kRedrawEvery{100};

} // namespace

ProgressLine::ProgressLine(std::FILE* terminal, bool shown, Clock clock)
    : terminal_(terminal), shown_(shown), clock_(std::move(clock)), start_(clock_()) {}

bool ProgressLine::Update(const char* stage, std::int64_t done, std::int64_t total) {
    if (!shown_) return true;
    const auto now = clock_();
    // Nothing shows in the first second, and then redraws are at least 100 ms apart: after a draw
    // at 1.00 s, a call at 1.05 s is skipped and one at 1.10 s draws.
    if (now - start_ < kQuietStart || (drawn_ && now - lastDrawn_ < kRedrawEvery)) return true;
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    std::fprintf(terminal_, "\rhalvek-cli: %s %3d%%", stage, percent);
    std::fflush(terminal_);
    if (!drawn_) platform::SetLineToWipe(::fileno(terminal_));
    drawn_ = true;
    lastDrawn_ = now;
    return true;
}

void ProgressLine::Finish() {
    if (!drawn_) return;
    // The interrupt cleanup is told first that no line is left to wipe.
    platform::SetLineToWipe(-1);
    std::fputs("\r\x1b[K", terminal_);  // back to the line's start, and wipe it
    std::fflush(terminal_);
    drawn_ = false;
}

bool ShowsProgress(bool errorsIsTerminal, bool outputIsThatTerminal, bool printsToOutput) {
    return errorsIsTerminal && !(outputIsThatTerminal && printsToOutput);
}

bool SameTerminal(int first, int second) {
    struct stat a {}, b {};
    // The device numbers are compared only once both are known to be terminals.
    return ::isatty(first) == 1 && ::isatty(second) == 1 && ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 &&
           a.st_rdev == b.st_rdev;
}

} // namespace cli
