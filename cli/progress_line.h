#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace cli {

// One line of progress on a terminal for runs long enough to want it: it
// appears once a run has taken a second, is redrawn in place at most ten
// times a second, and is wiped when the run ends, also by SIGINT, SIGTERM
// or SIGHUP (see interrupt_cleanup.h), so later messages start on a clean
// line. Shown only when `shown` (ShowsProgress() and no --quiet).
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ProgressLine(std::FILE* terminal, bool shown, Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine() { Finish(); }

    // `stage` names what runs ("carving", "writing"); always returns true, so
    // it can serve as a progress callback that never stops the work.
    bool Update(const char* stage, std::int64_t done, std::int64_t total);
    void Finish();

private:
    std::FILE* terminal_;
    bool shown_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_{};
    bool drawn_ = false;
};

// Whether the progress line is wanted: on a terminal, and not on the one
// the openings, the figures or the file are printed to.
bool ShowsProgress(bool errorsIsTerminal, bool outputIsThatTerminal, bool printsToOutput);

// Whether both descriptors are the same terminal.
bool SameTerminal(int first, int second);

} // namespace cli
