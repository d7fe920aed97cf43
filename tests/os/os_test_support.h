#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Helpers shared by the tests of saving: file contents, folder listings and
// running a piece of code in a child process, as an ordinary user when the
// tests run as root (root may write where a user may not).
namespace os_testing {

std::string Slurp(const std::filesystem::path& path);
void Put(const std::filesystem::path& path, const std::string& content);
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
std::vector<std::byte> Bytes(const std::string& text);

// The content the tests write: long enough to fill a pipe several times.
std::string NewContent();

// An unprivileged user for the child when the tests run as root.
inline constexpr unsigned kUser = 65534;
bool RunningAsRoot();
// Gives `path` to kUser when running as root, so the child may use it.
void GiveToUser(const std::filesystem::path& path);

// For a forked child: SIGINT, SIGTERM and SIGHUP back to their defaults and
// unblocked, whatever the runner set (nohup and some CI services ignore
// SIGHUP, which a child keeps across fork and exec).
void ResetSignals();
// The wait status of `child`, or -1 after killing it when it has not ended
// within a minute: a test may fail, never hang.
int WaitStatus(int child);

// Runs `work` in a child process (as kUser when running as root, with umask
// 022) and returns the number it exits with, or -1 when it did not exit.
int InChild(const std::function<int()>& work, bool asUser = true);

// Reads a FIFO in a thread, as a program waiting on it would: to its end,
// or, when `leaveEarly`, opening it and closing it at once.
class FifoReader {
public:
    explicit FifoReader(const std::filesystem::path& fifo, bool leaveEarly = false);
    // What was read, once the writer is gone. A reader still waiting for a
    // writer that never came (or that replaced the FIFO) is let go first.
    std::string Finish();
    ~FifoReader();

private:
    int handle_;  // reaches the FIFO even after its name is taken by another file
    std::string got_;
    std::thread thread_;
};

} // namespace os_testing
