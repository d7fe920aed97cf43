#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/progress_line.h"

namespace {

using Clock = std::chrono::steady_clock;

// A progress line drawn into memory, with a clock the test moves.
struct Terminal {
    Terminal() : file(open_memstream(&buffer, &size)) {}
    ~Terminal() {
        std::fclose(file);
        std::free(buffer);
    }
    std::string Text() {
        std::fflush(file);
        return std::string(buffer, size);
    }
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file;
    Clock::time_point now{};
    cli::ProgressLine::Clock clock() {
        return [this] { return now; };
    }
};

} // namespace

TEST(ProgressLine, AppearsAfterASecondIsRedrawnInPlaceAndIsWipedAtTheEnd) {
    Terminal terminal;
    {
        cli::ProgressLine line(terminal.file, true, terminal.clock());
        line.Update("carving", 10, 100);
        terminal.now += std::chrono::milliseconds(999);
        line.Update("carving", 20, 100);
        EXPECT_EQ(terminal.Text(), "") << "quick runs show nothing";
        terminal.now += std::chrono::milliseconds(1);
        line.Update("carving", 30, 100);
        terminal.now += std::chrono::milliseconds(50);
        line.Update("carving", 40, 100);  // too soon to redraw
        terminal.now += std::chrono::milliseconds(100);
        line.Update("writing", 1, 3);
        EXPECT_EQ(terminal.Text(), "\rhalvek-cli: carving  30%\rhalvek-cli: writing  33%");
    }
    EXPECT_EQ(terminal.Text(), "\rhalvek-cli: carving  30%\rhalvek-cli: writing  33%\r\x1b[K");
}

TEST(ProgressLine, ShowsNothingWhenNotShown) {
    Terminal terminal;
    {
        cli::ProgressLine line(terminal.file, false, terminal.clock());
        terminal.now += std::chrono::seconds(5);
        EXPECT_TRUE(line.Update("carving", 50, 100));
    }
    EXPECT_EQ(terminal.Text(), "");
}
