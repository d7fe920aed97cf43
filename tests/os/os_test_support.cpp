/*
 * Does the file and process work behind the saving tests. InChild forks, drops root when asked,
 * runs the test's code and turns the wait status into a number, with WaitStatus bounding the wait.
 * FifoReader reads in a thread that starts in the constructor and is joined by Finish, which the
 * destructor also calls.
 */
#include "tests/os/os_test_support.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace os_testing {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory order is unspecified, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::byte> Bytes(const std::string& text) {
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    return {first, first + text.size()};
}

std::string NewContent() {
    std::string content = "BM";
    // The letters repeat every 23 bytes, a length that shares no factor with power-of-two buffer
    // sizes, so a lost or swapped block shows; the result is 300000 + 3 = 300003 bytes.
    for (int at = 0; content.size() < 300000; ++at) content += static_cast<char>('a' + at % 23);
    return content + "end";
}

bool RunningAsRoot() { return ::geteuid() == 0; }

void GiveToUser(const std::filesystem::path& path) {
    if (RunningAsRoot() && ::lchown(path.c_str(), kUser, kUser) != 0) std::perror(path.c_str());
}

void ResetSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

int WaitStatus(int child) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

int InChild(const std::function<int()>& work, bool asUser) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::umask(022);
        if (asUser && RunningAsRoot()) {
            // Groups go first and the user last, since a process that has given up root may no
            // longer change its groups.
            const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kUser) == 0 && ::setuid(kUser) == 0;
            if (!dropped) ::_exit(255);
        }
        ::_exit(work());
    }
    const int status = WaitStatus(child);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

FifoReader::FifoReader(const std::filesystem::path& fifo, bool leaveEarly)
    : handle_(::open(fifo.c_str(), O_PATH | O_CLOEXEC)), thread_([this, fifo, leaveEarly] {
          if (!leaveEarly) got_ = Slurp(fifo);
          else if (const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) ::close(fd);
      }) {}

std::string FifoReader::Finish() {
    // Finish may have run before the destructor calls it again.
    if (!thread_.joinable()) return got_;
    const std::string reopened = "/proc/self/fd/" + std::to_string(handle_);
    // A reader blocked in open is woken by any writer, and the immediate close then gives it end
    // of file; O_NONBLOCK keeps this open from waiting itself.
    if (const int unblock = ::open(reopened.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); unblock >= 0) ::close(unblock);
    thread_.join();
    return got_;
}

FifoReader::~FifoReader() {
    Finish();
    ::close(handle_);
}

} // namespace os_testing
