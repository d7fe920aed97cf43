/*
 * Checks in forked children how the interrupt cleanup treats a save cut short by a signal. The
 * child tells through a pipe when its temporary file is written but not committed, the parent then
 * sends the signal, and the wait status and the folder's contents show what was left behind. Two
 * further tests look at the signal handlers after installation and at the slots that hold the
 * temporary names, the latter in the test process itself.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/interrupt_cleanup.h"
#include "platform/os/replacing_file.h"
#include "tests/os/os_test_support.h"
#include "tests/support/temp_folder.h"

using namespace os_testing;

namespace {

struct Ending {
    bool bySignal = false;
    int signal = 0;
};

// A child that installs the cleanup, starts replacing `path`, writes part of
// it, says so on `ready` and waits to be ended.
pid_t StartWriterChild(const std::string& path, int ready) {
    // The parent, or a failed fork with -1, returns here; the child never returns and so runs none
    // of the test's own code.
    const pid_t child = ::fork();
    if (child != 0) return child;
    ResetSignals();
    platform::InstallInterruptCleanup();
    platform::ReplacingFile file = platform::ReplacingFile::Open(path);
    const bool written = file.is_open() && file.Write(Bytes(NewContent()));
    const char state = written ? 'w' : 'f';
    if (::write(ready, &state, 1) != 1) ::_exit(3);
    for (;;) ::pause();
}

Ending WaitFor(pid_t child) {
    // The -1 that WaitStatus gives after a timeout is no wait status, so it is ruled out before
    // the macros decode it.
    const int status = WaitStatus(child);
    return {status != -1 && WIFSIGNALED(status), status != -1 && WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

} // namespace

// Killed mid-write, the process leaves the old file whole and no temporary
// file, and dies of the signal itself (a shell then shows 130, 143, 129).
TEST(InterruptCleanup, ASignalMidWriteRemovesTheTemporaryFileAndEndsWithThatSignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempFolder folder;
        Put(folder.path() / "kept.bmp", "the old picture");
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = StartWriterChild(folder.File("kept.bmp"), pipeEnds[1]);
        ASSERT_GT(child, 0);
        char state = 0;
        // Blocks until the child has reported, so the signal cannot arrive before the temporary
        // file exists.
        ASSERT_EQ(::read(pipeEnds[0], &state, 1), 1);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        EXPECT_EQ(state, 'w');
        EXPECT_EQ(NamesIn(folder.path()).size(), 2u) << "the temporary file is there while writing";

        ::kill(child, signal);
        const Ending ending = WaitFor(child);
        EXPECT_TRUE(ending.bySignal);
        EXPECT_EQ(ending.signal, signal);
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"kept.bmp"});
        EXPECT_EQ(Slurp(folder.path() / "kept.bmp"), "the old picture");
    }
}

// As under nohup: a signal ignored before start-up stays ignored.
TEST(InterruptCleanup, KeepsSignalsThatWereIgnored) {
    const int result = InChild(
        [] {
            std::signal(SIGHUP, SIG_IGN);
            platform::InstallInterruptCleanup();
            struct sigaction hup {}, term {};
            sigaction(SIGHUP, nullptr, &hup);
            sigaction(SIGTERM, nullptr, &term);
            return hup.sa_handler == SIG_IGN && term.sa_handler != SIG_DFL && term.sa_handler != SIG_IGN ? 0 : 1;
        },
        false);
    EXPECT_EQ(result, 0);
}

TEST(InterruptCleanup, SlotsAreReusedAndRefuseNamesTooLong) {
    const std::string tooLong(platform::kMaxTemporaryName + 1, 'x');
    EXPECT_EQ(platform::RememberTemporaryFile(-1, tooLong.c_str()), -1);
    std::vector<int> taken;
    // Takes slots until none is free and -1 comes back.
    for (int slot; (slot = platform::RememberTemporaryFile(-1, ".halvek-abcdef")) >= 0;) taken.push_back(slot);
    EXPECT_GE(taken.size(), 2u);
    platform::ForgetTemporaryFile(taken[1]);
    // With all slots taken, the one just freed is the only one that can be given out.
    EXPECT_EQ(platform::RememberTemporaryFile(-1, ".halvek-ghijkl"), taken[1]);
    for (int slot : taken) platform::ForgetTemporaryFile(slot);
}
