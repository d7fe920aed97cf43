#include "platform/os/replacing_file.h"

#include <cerrno>
#include <random>
#include <string_view>
#include <utility>

#include "platform/os/interrupt_cleanup.h"
#include "platform/os/sync_calls.h"

#if defined(__unix__) || defined(__APPLE__)
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <sys/stat.h>
#endif

namespace platform {

#if defined(__unix__) || defined(__APPLE__)

namespace {

// As the kernel allows before it reports ELOOP.
constexpr int kMaxLinkHops = 40;

struct FolderAndName {
    std::string folder;
    std::string name;
};

FolderAndName Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The path at the end of the chain of symbolic links that starts at `path`,
// which need not exist. Returns 0 or the error number.
int FollowLinks(const std::string& path, std::string& end) {
    end = path;
    for (int hops = 0;; ++hops) {
        struct stat entry {};
        if (::lstat(end.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return 0;
        if (hops == kMaxLinkHops) return ELOOP;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(end.c_str(), target, sizeof target);
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) == sizeof target) return ENAMETOOLONG;
        const std::string next(target, static_cast<std::size_t>(length));
        end = next.front() == '/' ? next : Split(end).folder + "/" + next;
    }
}

constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTemporaryPrefix = ".halvek-";
constexpr std::size_t kTemporaryRandom = 6;

// A dot, a short prefix and six random characters: fixed length, so any
// name the file system takes for the target leaves room for it.
std::string TemporaryName() {
    thread_local std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
    std::string name(kTemporaryPrefix);
    for (std::size_t at = 0; at < kTemporaryRandom; ++at) name += kCharacters[pick(random)];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryRandom && name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of(kCharacters, kTemporaryPrefix.size()) == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A temporary file a killed save left. Ours (our user's, our name), regular,
// untouched for a day, and not locked: a save in progress holds a lock on
// its temporary file until it is renamed or removed.
void RemoveIfStale(int folderFd, const char* name, std::time_t dayAgo) {
    struct stat seen {};
    if (::fstatat(folderFd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_uid != ::geteuid() || seen.st_mtime > dayAgo)
        return;
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {}, still {};
    // The name is checked again once locked, so a file put in its place meanwhile is left alone.
    if (::fstat(fd, &opened) == 0 && SameFile(opened, seen) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folderFd, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(still, opened))
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

// Temporary files of saves killed beyond the reach of the interrupt cleanup
// (SIGKILL, a crash, a power cut) would otherwise stay for ever.
void RemoveStaleTemporaries(int folderFd) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsTemporaryName(entry->d_name)) RemoveIfStale(folderFd, entry->d_name, dayAgo);
    }
    ::closedir(folder);
}

bool WriteAll(int fd, std::span<const std::byte> bytes) {
    const std::byte* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SigpipePending() {
    sigset_t pending;
    return ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

// Writes to a pipe or FIFO whose reader went away fail with EPIPE instead of
// raising SIGPIPE, which would end the program without a word. SIGPIPE is
// blocked in this thread only, and one it raised is taken back.
bool WriteAllWithoutSigpipe(int fd, std::span<const std::byte> bytes) {
    sigset_t sigpipe, previous;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
    const bool pendingBefore = SigpipePending();
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (!written && error == EPIPE && !pendingBefore && SigpipePending()) {
        int taken = 0;
        ::sigwait(&sigpipe, &taken);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

// The folder opened for openat, renameat and fsync. A folder we may search
// and write but not read cannot be opened for reading; it still takes the
// file through a path-only descriptor, but cannot be synced.
int OpenFolder(const std::string& folder, bool& syncable) {
    syncable = true;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#if defined(O_PATH)
    if (fd < 0 && errno == EACCES) {
        syncable = false;
        return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
#endif
    return fd;
}

// Gives the temporary file the existing file's owner, group and permissions,
// owner and group only where the process may. Owner first: a change of owner
// clears the set-id bits.
bool TakeOverAttributes(int fd, const struct stat& existing) {
    struct stat made {};
    if (::fstat(fd, &made) == 0 && (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid)) {
        // Not root: at least the group, where we belong to it; else the
        // file keeps ours, which is no reason to fail the save.
        [[maybe_unused]] const bool given = ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
                                            ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
    }
    return ::fchmod(fd, existing.st_mode & 07777) == 0;
}

} // namespace

ReplacingFile ReplacingFile::Open(const std::string& path) {
    ReplacingFile file;
    file.Start(path);
    return file;
}

bool ReplacingFile::Start(const std::string& path) {
    if (path.empty()) return Fail(ENOENT);
    // Reopened by name, standard output would be replaced when a shell's >
    // made it a file (losing what >> kept), and a socket could not be opened.
    if (path == kStandardOutputPath) {
        mode_ = Mode::Direct;
        fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        return fd_ >= 0 || Fail(errno);
    }
    // The kernel follows every kind of link here, also those in /proc whose
    // text names no path (/dev/stdout on a pipe).
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists && S_ISDIR(existing.st_mode)) return Fail(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return OpenDirectly(path, Mode::Direct);

    std::string target;
    if (const int error = FollowLinks(path, target)) return Fail(error);
    // Writing may be refused by the file's permissions alone, which a
    // rename in a writable folder would get round.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);

    const FolderAndName parts = Split(target);
    if (parts.name.empty()) return Fail(EISDIR);
    folderFd_ = OpenFolder(parts.folder, folderSyncable_);
    if (folderFd_ < 0) return Fail(errno);
    targetName_ = parts.name;
    if (folderSyncable_) RemoveStaleTemporaries(folderFd_);
    const int error = CreateTemporary(exists ? 0600 : 0666);
    if (error == 0) return !exists || TakeOverAttributes(fd_, existing) || Fail(errno);
    if (exists && (error == EACCES || error == EPERM)) {
        // The folder takes no new file, but the file itself may be written.
        ::close(std::exchange(folderFd_, -1));
        return OpenDirectly(target, Mode::InPlace);
    }
    return Fail(error);
}

int ReplacingFile::CreateTemporary(int permissions) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName_ = TemporaryName();
        // Known to the handlers before it exists, so no signal can leave it.
        interruptSlot_ = RememberTemporaryFile(folderFd_, temporaryName_.c_str());
        fd_ = ::openat(folderFd_, temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       static_cast<mode_t>(permissions));
        const int error = errno;
        if (fd_ >= 0) {
            // Tells RemoveStaleTemporaries() elsewhere that this one is in use.
            ::flock(fd_, LOCK_EX | LOCK_NB);
#if defined(POSIX_FADV_SEQUENTIAL)
            ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
            return 0;
        }
        temporaryName_.clear();
        ForgetTemporaryFile(std::exchange(interruptSlot_, -1));
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

// Not regular files, and files in folders that take no new file: written
// where they are, from their start, with nothing removed first.
bool ReplacingFile::OpenDirectly(const std::string& target, Mode mode) {
    mode_ = mode;
    fd_ = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd_ >= 0 || Fail(errno);
}

bool ReplacingFile::Write(std::span<const std::byte> bytes) {
    if (fd_ < 0) return Fail(error_.code != 0 ? error_.code : EBADF);
    const bool written = mode_ == Mode::Direct ? WriteAllWithoutSigpipe(fd_, bytes) : WriteAll(fd_, bytes);
    if (!written) return Fail(errno);
    written_ += bytes.size();
    return true;
}

bool ReplacingFile::Commit() {
    if (fd_ < 0) return Fail(error_.code != 0 ? error_.code : EBADF);
    const SyncCalls& calls = CurrentSyncCalls();
    if (mode_ == Mode::InPlace) {
        if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0 || calls.syncData(fd_) != 0) return Fail(errno);
    }
    if (mode_ == Mode::Replace && calls.syncData(fd_) != 0) return Fail(errno);
    if (::close(std::exchange(fd_, -1)) != 0) return Fail(errno);
    if (mode_ != Mode::Replace) return true;

    if (calls.rename(folderFd_, temporaryName_.c_str(), folderFd_, targetName_.c_str()) != 0) return Fail(errno);
    temporaryName_.clear();
    ForgetTemporaryFile(std::exchange(interruptSlot_, -1));
    // The rename is only durable once the folder is; a file system that
    // cannot sync folders (EINVAL) orders it itself.
    const bool synced = !folderSyncable_ || calls.syncFolder(folderFd_) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(std::exchange(folderFd_, -1));
    return synced || Fail(error);
}

void ReplacingFile::Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporaryName_.empty()) ::unlinkat(folderFd_, temporaryName_.c_str(), 0);
    temporaryName_.clear();
    ForgetTemporaryFile(std::exchange(interruptSlot_, -1));
    if (folderFd_ >= 0) ::close(std::exchange(folderFd_, -1));
}

#else

// The plain fallback: a temporary file named after the target, renamed over
// it once written. No sync, and every target is treated as a regular file.
ReplacingFile ReplacingFile::Open(const std::string& path) {
    ReplacingFile file;
    file.targetName_ = path;
    file.temporaryName_ = path + ".partial";
    file.fd_ = ::_open(file.temporaryName_.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (file.fd_ < 0) file.Fail(errno);
    return file;
}

bool ReplacingFile::Write(std::span<const std::byte> bytes) {
    if (fd_ < 0) return Fail(error_.code != 0 ? error_.code : EBADF);
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        const int written = ::_write(fd_, bytes.data() + at, piece);
        if (written <= 0) return Fail(written < 0 ? errno : EIO);
        at += static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacingFile::Commit() {
    if (fd_ < 0) return Fail(error_.code != 0 ? error_.code : EBADF);
    if (::_close(std::exchange(fd_, -1)) != 0) return Fail(errno);
    std::error_code error;
    std::filesystem::rename(std::filesystem::u8path(temporaryName_), std::filesystem::u8path(targetName_), error);
    if (error) return Fail(error.value());
    temporaryName_.clear();
    return true;
}

void ReplacingFile::Discard() {
    if (fd_ >= 0) ::_close(std::exchange(fd_, -1));
    if (!temporaryName_.empty()) ::_unlink(temporaryName_.c_str());
    temporaryName_.clear();
}

#endif

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept { *this = std::move(other); }

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
    if (this == &other) return *this;
    Discard();
    fd_ = std::exchange(other.fd_, -1);
    folderFd_ = std::exchange(other.folderFd_, -1);
    interruptSlot_ = std::exchange(other.interruptSlot_, -1);
    folderSyncable_ = other.folderSyncable_;
    mode_ = other.mode_;
    temporaryName_ = std::exchange(other.temporaryName_, {});
    targetName_ = std::exchange(other.targetName_, {});
    written_ = std::exchange(other.written_, 0);
    error_ = std::exchange(other.error_, {});
    return *this;
}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Fail(int code) {
    error_ = FileErrorFrom(code);
    Discard();
    return false;
}

} // namespace platform
