#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/os/os_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace os_testing;

namespace {

// halvek-cli started in `folder` with `arguments`, its standard error going
// to `.err` there. Signals are set back to their defaults and unblocked
// first: a runner that ignores SIGHUP (nohup, some CI services) would
// otherwise hand that on, and the child would never end of it.
pid_t StartCli(const testing_support::TempFolder& folder, std::vector<std::string> arguments) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ResetSignals();
    if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
    const int errors = ::open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errors, 2);
    std::vector<char*> argv{const_cast<char*>(HALVEK_CLI)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(HALVEK_CLI, argv.data());
    ::_exit(127);
}

bool HasTemporaryFile(const fs::path& folder) {
    for (const std::string& name : NamesIn(folder)) {
        if (name.rfind(".halvek-", 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(CliSaving, AFifoGetsTheWholeFileAndStaysAFifo) {
    testing_support::TempFolder folder;
    const fs::path fifo = folder.path() / "pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo);
    const int status = WaitStatus(StartCli(folder, {"--seed", "5", "--output", "pipe.bmp"}));
    const std::string got = reader.Finish();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(folder.path() / ".err");
    ASSERT_EQ(got.size(), 4243654u);
    EXPECT_EQ(got.substr(0, 2), "BM");

    // The same maze saved to an ordinary file holds the same bytes.
    ASSERT_EQ(WaitStatus(StartCli(folder, {"--seed", "5", "--output", "plain.bmp"})), 0);
    EXPECT_EQ(Slurp(folder.path() / "plain.bmp"), got);
    struct stat entry {};
    ASSERT_EQ(::lstat(fifo.c_str(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

TEST(CliSaving, AFifoReaderThatLeavesEarlyIsReportedWithPathAndReason) {
    testing_support::TempFolder folder;
    const fs::path fifo = folder.path() / "pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo, true);
    const int status = WaitStatus(StartCli(folder, {"--output", "pipe.bmp"}));
    reader.Finish();
    ASSERT_TRUE(WIFEXITED(status)) << "not ended by SIGPIPE";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Slurp(folder.path() / ".err"), "halvek-cli: cannot write 'pipe.bmp': Broken pipe\n");
}

// Ended while its temporary file exists (each output is made large enough
// to see it), the tool removes it, keeps the old file and dies of the
// signal: for pictures written by the program itself and for those the
// vector module writes (SVG, PDF, books, posters).
TEST(CliSaving, ASignalDuringTheSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Kind {
        const char* target;
        std::vector<std::string> arguments;
    };
    const std::vector<std::string> big{"--width", "6000", "--height", "6000", "--cols", "50", "--rows", "50"};
    const std::vector<std::string> many{"--cols", "1500", "--rows", "1500"};
    const Kind kinds[] = {
        {"maze.bmp", big},
        {"maze.png", big},
        {"maze.svg", many},
        {"maze.pdf", many},
        {"book.pdf", {"--cols", "300", "--rows", "300", "--book", "40"}},
        {"poster.pdf", {"--cols", "1500", "--rows", "1500", "--poster", "3x3"}},
    };
    for (const Kind& kind : kinds) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(kind.target) + " " + strsignal(signal));
            testing_support::TempFolder folder;
            Put(folder.path() / kind.target, "the old picture");
            std::vector<std::string> arguments = kind.arguments;
            arguments.insert(arguments.end(), {"--output", kind.target});
            const pid_t child = StartCli(folder, arguments);
            ASSERT_GT(child, 0);
            bool seen = false;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!seen && std::chrono::steady_clock::now() < giveUp && ::waitpid(child, nullptr, WNOHANG) == 0) {
                seen = HasTemporaryFile(folder.path());
                if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            ::kill(child, seen ? signal : SIGKILL);
            const int status = WaitStatus(child);
            ASSERT_TRUE(seen) << "the save ended before its temporary file was seen: " << Slurp(folder.path() / ".err");
            ASSERT_TRUE(status != -1 && WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{".err", kind.target}));
            EXPECT_EQ(Slurp(folder.path() / kind.target), "the old picture");
        }
    }
}
