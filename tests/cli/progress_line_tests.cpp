#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cli/cli_options.h"
#include "cli/generate.h"
#include "cli/progress_line.h"
#include "platform/os/interrupt_cleanup.h"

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

// The line is kept off the terminal that standard output prints on, and
// shown when the output goes elsewhere or nothing is printed there.
TEST(ProgressLine, IsShownOnlyWhereItMixesWithNoOutput) {
    struct Row {
        bool errorsIsTerminal, outputIsThatTerminal, printsToOutput, shown;
    };
    const Row rows[] = {
        {true, false, true, true},    // --openings | less, or > file
        {true, true, false, true},    // a picture to a file, all on one terminal
        {true, true, true, false},    // --openings, --stats or -o - on the same terminal
        {false, false, true, false},  // standard error redirected
        {false, false, false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cli::ShowsProgress(row.errorsIsTerminal, row.outputIsThatTerminal, row.printsToOutput), row.shown)
            << row.errorsIsTerminal << row.outputIsThatTerminal << row.printsToOutput;
}

// A message or a warning of a run starts at the beginning of a line of its
// own: the progress line is wiped before it, on every kind of maze. Over a
// million cells, so that the carving tells its progress; the clock moves
// two seconds at every reading, so that each telling draws the line.
TEST(ProgressLine, IsWipedBeforeAMessageOfTheRun) {
    struct Row {
        const char* arguments;
        const char* message;
    };
    const Row rows[] = {
        {"--cols 1025 --rows 1024 --openings", "halvek-cli: cannot write the openings to standard output"},
        {"--shape hex --cols 1025 --rows 1024 --openings", "halvek-cli: cannot write the openings to standard output"},
        {"--shape hex --cols 1025 --rows 1024 --stats", "halvek-cli: cannot write the figures to standard output"},
        {"--shape hex --cols 1025 --rows 1024 --wall 3 --solution -o /dev/null",
         "halvek-cli: warning: --solution is not drawn"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> arguments{"-s", "1"};
        std::istringstream words(row.arguments);
        for (std::string word; words >> word;) arguments.push_back(word);
        const cli::ParseResult parsed = cli::ParseOptions(arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        Terminal terminal;
        {
            cli::ProgressLine line(terminal.file, true, [&terminal] { return terminal.now += std::chrono::seconds(2); });
            cli::Generate(*parsed.options, full, terminal.file, line);
        }
        std::fclose(full);
        const std::string text = terminal.Text();
        const std::size_t message = text.find(row.message);
        ASSERT_NE(message, std::string::npos) << row.arguments << ": " << text;
        EXPECT_NE(text.find("carving"), std::string::npos) << row.arguments << ": no progress was shown";
        EXPECT_TRUE(text.substr(0, message).ends_with("\r\x1b[K")) << row.arguments << ": " << text;
    }
}

namespace {

// A new terminal's other end, opened as a program's descriptor would be.
int OpenTerminal(int& master) {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
    return ::open(::ptsname(master), O_RDWR | O_NOCTTY);
}

} // namespace

TEST(ProgressLine, SameTerminalTellsTerminalsApart) {
    int firstMaster = -1, secondMaster = -1;
    const int first = OpenTerminal(firstMaster);
    const int second = OpenTerminal(secondMaster);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const int again = ::dup(first);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_TRUE(cli::SameTerminal(first, again));
    EXPECT_FALSE(cli::SameTerminal(first, second));
    EXPECT_FALSE(cli::SameTerminal(first, pipeEnds[1]));
    EXPECT_FALSE(cli::SameTerminal(pipeEnds[0], pipeEnds[1]));
    for (const int fd : {first, second, again, firstMaster, secondMaster, pipeEnds[0], pipeEnds[1]}) ::close(fd);
}

// A run ended by a signal while the line shows leaves a clean line behind.
TEST(ProgressLine, ASignalWipesTheLine) {
    for (const int signal : {SIGINT, SIGTERM}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            platform::InstallInterruptCleanup();
            std::FILE* terminal = ::fdopen(ends[1], "w");
            Clock::time_point now{};
            cli::ProgressLine line(terminal, true, [&now] { return now; });
            now += std::chrono::seconds(2);
            line.Update("carving", 50, 100);
            ::raise(signal);
            std::_Exit(0);  // not reached: the signal ends the process
        }
        ::close(ends[1]);
        std::string text;
        char piece[256];
        for (ssize_t got; (got = ::read(ends[0], piece, sizeof piece)) > 0;) text.append(piece, static_cast<std::size_t>(got));
        ::close(ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(text, "\rhalvek-cli: carving  50%\r\x1b[K") << signal;
    }
}
