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
// to `.err` there.
pid_t StartCli(const testing_support::TempFolder& folder, std::vector<std::string> arguments) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
    const int errors = ::open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errors, 2);
    std::vector<char*> argv{const_cast<char*>(HALVEK_CLI)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(HALVEK_CLI, argv.data());
    ::_exit(127);
}

int WaitStatus(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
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

// Ended while its temporary file exists (a 144 MB picture gives time to
// see it), the tool removes it, keeps the old file and dies of the signal.
TEST(CliSaving, ASignalDuringTheSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempFolder folder;
        Put(folder.path() / "maze.bmp", "the old picture");
        const pid_t child =
            StartCli(folder, {"--width", "6000", "--height", "6000", "--cols", "50", "--rows", "50"});
        ASSERT_GT(child, 0);
        bool seen = false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!seen && std::chrono::steady_clock::now() < giveUp && ::waitpid(child, nullptr, WNOHANG) == 0) {
            seen = HasTemporaryFile(folder.path());
            if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_TRUE(seen) << "the save ended before its temporary file was seen";
        ::kill(child, signal);
        const int status = WaitStatus(child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{".err", "maze.bmp"}));
        EXPECT_EQ(Slurp(folder.path() / "maze.bmp"), "the old picture");
    }
}
