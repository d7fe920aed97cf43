#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/os/replacing_file.h"
#include "tests/os/os_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace os_testing;

namespace {

const std::string kOld = "the old picture, longer than nothing";

// Writes NewContent() to `path` in three pieces; 0 or the error number.
int WriteNewContent(const std::string& path) {
    const std::string content = NewContent();
    const auto bytes = Bytes(content);
    const std::span<const std::byte> all(bytes);
    platform::ReplacingFile file = platform::ReplacingFile::Open(path);
    if (!file.is_open()) return file.error().code;
    for (auto piece : {all.first(2), all.subspan(2, 100000), all.subspan(100002)}) {
        if (!file.Write(piece)) return file.error().code;
    }
    return file.Commit() ? 0 : file.error().code;
}

mode_t ModeOf(const fs::path& path) {
    struct stat entry {};
    ::lstat(path.c_str(), &entry);
    return entry.st_mode;
}

ino_t InodeOf(const fs::path& path) {
    struct stat entry {};
    ::lstat(path.c_str(), &entry);
    return entry.st_ino;
}

// One kind of target: how it is made in `folder`, which name is saved to,
// and what it must end as.
struct TargetCase {
    const char* kind;
    std::function<void(const fs::path& folder)> make;
    std::string saveAs;
    int error;                       // 0 when the save succeeds
    std::string contentAt;           // where the new content must be (empty: nowhere)
    std::optional<mode_t> mode;      // that file's type and permissions
    std::vector<std::string> names;  // everything in the folder afterwards
};

const std::string kLongName = std::string(251, 'n') + ".bmp";

std::vector<TargetCase> TargetCases() {
    const auto existing = [](mode_t permissions) {
        return [permissions](const fs::path& folder) {
            Put(folder / "old.bmp", kOld);
            GiveToUser(folder / "old.bmp");
            ::chmod((folder / "old.bmp").c_str(), permissions);
        };
    };
    // A folder that takes no new file (not the user's, no write permission)
    // holding a file the user may write, longer than the new content, so
    // that a save written in place and not cut to its length shows.
    const auto locked = [](bool withFile) {
        return [withFile](const fs::path& folder) {
            fs::create_directory(folder / "locked");
            if (withFile) {
                Put(folder / "locked/old.bmp", std::string(2 * NewContent().size(), 'o'));
                ::chmod((folder / "locked/old.bmp").c_str(), 0666);
            }
            ::chmod((folder / "locked").c_str(), 0555);
        };
    };
    return {
        {"new file", [](const fs::path&) {}, "new.bmp", 0, "new.bmp", S_IFREG | 0644, {"new.bmp"}},
        {"existing file", existing(0640), "old.bmp", 0, "old.bmp", S_IFREG | 0640, {"old.bmp"}},
        {"read-only file", existing(0444), "old.bmp", EACCES, "", S_IFREG | 0444, {"old.bmp"}},
        {"symbolic link",
         [](const fs::path& folder) {
             fs::create_directory(folder / "real");
             GiveToUser(folder / "real");
             Put(folder / "real/target.bmp", kOld);
             GiveToUser(folder / "real/target.bmp");
             ::chmod((folder / "real/target.bmp").c_str(), 0600);
             fs::create_symlink("real/target.bmp", folder / "link.bmp");
         },
         "link.bmp", 0, "real/target.bmp", S_IFREG | 0600, {"link.bmp", "real"}},
        {"dangling link", [](const fs::path& folder) { fs::create_symlink("made.bmp", folder / "link.bmp"); },
         "link.bmp", 0, "made.bmp", S_IFREG | 0644, {"link.bmp", "made.bmp"}},
        {"FIFO with a reader",
         [](const fs::path& folder) {
             ::mkfifo((folder / "fifo").c_str(), 0666);
             GiveToUser(folder / "fifo");
         },
         "fifo", 0, "", S_IFIFO | 0644, {"fifo"}},
        {"255-byte name", [](const fs::path&) {}, kLongName, 0, kLongName, S_IFREG | 0644, {kLongName}},
        {"writable file in a folder that takes no new file", locked(true), "locked/old.bmp", 0, "locked/old.bmp",
         S_IFREG | 0666, {"locked"}},
        {"new file in a folder that takes no new file", locked(false), "locked/new.bmp", EACCES, "", std::nullopt,
         {"locked"}},
        {"missing folder", [](const fs::path&) {}, "missing/new.bmp", ENOENT, "", std::nullopt, {}},
        {"a folder", [](const fs::path& folder) { fs::create_directory(folder / "taken.bmp"); }, "taken.bmp", EISDIR,
         "", S_IFDIR | 0755, {"taken.bmp"}},
    };
}

} // namespace

// Each target kind is saved to by an ordinary user in a child process.
TEST(ReplacingFile, EachKindOfTargetEndsAsItShould) {
    for (const TargetCase& row : TargetCases()) {
        SCOPED_TRACE(row.kind);
        testing_support::TempFolder folder;
        GiveToUser(folder.path());
        ::umask(022);
        row.make(folder.path());
        const fs::path target = folder.path() / row.saveAs;
        const ino_t inodeBefore = InodeOf(target);
        const bool fifo = S_ISFIFO(ModeOf(target));
        std::optional<FifoReader> reader;
        if (fifo) reader.emplace(target);

        EXPECT_EQ(InChild([&] { return WriteNewContent(target); }), row.error);

        if (fifo) {
            EXPECT_EQ(reader->Finish(), NewContent()) << "the reader gets every byte in order";
        }
        if (!row.contentAt.empty()) {
            EXPECT_EQ(Slurp(folder.path() / row.contentAt), NewContent());
        } else if (fs::exists(folder.path() / "old.bmp")) {
            EXPECT_EQ(Slurp(folder.path() / "old.bmp"), kOld) << "a refused save keeps the old file";
        }
        if (row.mode) {
            EXPECT_EQ(ModeOf(folder.path() / (row.contentAt.empty() ? row.saveAs : row.contentAt)), *row.mode);
        }
        if (row.saveAs == "link.bmp") {
            EXPECT_TRUE(fs::is_symlink(target)) << "the link stays a link";
        }
        if (row.saveAs == "locked/old.bmp") {
            EXPECT_EQ(InodeOf(target), inodeBefore) << "written in place";
        }
        EXPECT_EQ(NamesIn(folder.path()), row.names) << "no temporary file is left";
        if (fs::is_directory(folder.path() / "locked")) {
            EXPECT_EQ(NamesIn(folder.path() / "locked").size(), row.error == 0 ? 1u : 0u);
            ::chmod((folder.path() / "locked").c_str(), 0755);
        }
    }
}

TEST(ReplacingFile, SymbolicLinksStayLinksToTheSameFile) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.path() / "a");
    Put(folder.path() / "a/picture.bmp", kOld);
    // A chain of two links, one relative to its own folder, one absolute.
    fs::create_symlink("picture.bmp", folder.path() / "a/near.bmp");
    fs::create_symlink(folder.path() / "a/near.bmp", folder.path() / "far.bmp");
    ASSERT_EQ(WriteNewContent(folder.File("far.bmp")), 0);
    EXPECT_EQ(fs::read_symlink(folder.path() / "far.bmp"), folder.path() / "a/near.bmp");
    EXPECT_EQ(fs::read_symlink(folder.path() / "a/near.bmp"), "picture.bmp");
    EXPECT_EQ(Slurp(folder.path() / "a/picture.bmp"), NewContent());
    EXPECT_EQ(NamesIn(folder.path() / "a"), (std::vector<std::string>{"near.bmp", "picture.bmp"}));

    fs::create_symlink("loop.bmp", folder.path() / "loop.bmp");
    EXPECT_EQ(WriteNewContent(folder.File("loop.bmp")), ELOOP);
}

// Run as root, a replaced file keeps the owner and group someone else gave it.
TEST(ReplacingFile, AFileSavedByRootKeepsItsOwnerGroupAndPermissions) {
    if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a file to another user";
    testing_support::TempFolder folder;
    const fs::path path = folder.path() / "theirs.bmp";
    Put(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(WriteNewContent(path), 0);
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 1234u);
    EXPECT_EQ(saved.st_gid, 4321u);
    EXPECT_EQ(saved.st_mode & 07777, 0604u);
    EXPECT_EQ(Slurp(path), NewContent());
}

// While the content is written, the only other entry in the folder is a
// temporary file with a short fixed-length hidden name; dropping the writer
// without Commit() removes it and leaves the old file.
TEST(ReplacingFile, UncommittedContentNeverReachesTheFile) {
    testing_support::TempFolder folder;
    Put(folder.path() / "old.bmp", kOld);
    for (const char* name : {"old.bmp", "new.bmp"}) {
        SCOPED_TRACE(name);
        platform::ReplacingFile file = platform::ReplacingFile::Open(folder.File(name));
        ASSERT_TRUE(file.is_open()) << file.error().reason;
        EXPECT_EQ(file.mode(), platform::ReplacingFile::Mode::Replace);
        ASSERT_TRUE(file.Write(Bytes(NewContent())));
        const auto names = NamesIn(folder.path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].size(), 14u);
        EXPECT_EQ(names[0].rfind(".halvek-", 0), 0u);
        platform::ReplacingFile moved = std::move(file);
        EXPECT_FALSE(file.is_open());
        EXPECT_TRUE(moved.is_open());
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"old.bmp"});
    EXPECT_EQ(Slurp(folder.path() / "old.bmp"), kOld);
}

TEST(ReplacingFile, MayBeWrittenAndCommittedOnAnotherThread) {
    testing_support::TempFolder folder;
    platform::ReplacingFile file = platform::ReplacingFile::Open(folder.File("worker.bmp"));
    ASSERT_TRUE(file.is_open());
    bool committed = false;
    std::thread worker([&] { committed = file.Write(Bytes(NewContent())) && file.Commit(); });
    worker.join();
    EXPECT_TRUE(committed) << file.error().reason;
    EXPECT_EQ(Slurp(folder.path() / "worker.bmp"), NewContent());
    EXPECT_FALSE(file.Commit()) << "a second commit has nothing to commit";
}

// A reader that stops early fails the write with "Broken pipe" instead of
// ending the process with SIGPIPE, and leaves SIGPIPE as it was.
TEST(ReplacingFile, AFifoWhoseReaderLeavesFailsTheWriteWithoutSigpipe) {
    testing_support::TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo, true);
    const int result = InChild(
        [&] {
            platform::ReplacingFile file = platform::ReplacingFile::Open(fifo);
            if (!file.is_open() || file.mode() != platform::ReplacingFile::Mode::Direct) return 1;
            const std::string lots(4 << 20, 'x');
            if (file.Write(Bytes(lots)) || file.error().code != EPIPE || file.error().reason != "Broken pipe") return 2;
            sigset_t pending, blocked;
            sigpending(&pending);
            pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
            return sigismember(&pending, SIGPIPE) || sigismember(&blocked, SIGPIPE) ? 3 : 0;
        },
        false);
    reader.Finish();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

// The kernel's own links, as /dev/stdout is on a pipe, name no path; the
// pipe at their end is written directly.
TEST(ReplacingFile, APipeReachedThroughProcSelfFdIsWrittenDirectly) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string viaProc = "/proc/self/fd/" + std::to_string(ends[1]);
    platform::ReplacingFile file = platform::ReplacingFile::Open(viaProc);
    ASSERT_TRUE(file.is_open()) << file.error().reason;
    EXPECT_EQ(file.mode(), platform::ReplacingFile::Mode::Direct);
    ASSERT_TRUE(file.Write(Bytes("through the pipe")));
    ASSERT_TRUE(file.Commit());
    ::close(ends[1]);
    char got[64] = {};
    EXPECT_EQ(::read(ends[0], got, sizeof got), 16);
    EXPECT_STREQ(got, "through the pipe");
    ::close(ends[0]);
}

namespace {

// Makes `path` look untouched for `days`.
void Age(const fs::path& path, int days) {
    const struct timespec then[2] = {{std::time(nullptr) - days * 24 * 60 * 60, 0},
                                     {std::time(nullptr) - days * 24 * 60 * 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), then, AT_SYMLINK_NOFOLLOW), 0) << path;
}

} // namespace

// A save removes the temporary files killed saves left beside it, and only
// those: ours by name, regular, a day old and held by no running save.
TEST(ReplacingFile, RemovesStaleTemporaryFilesOnly) {
    struct Leftover {
        const char* name;
        const char* kind;  // file, held, folder or link
        int days;
        bool removed;
    };
    const Leftover rows[] = {
        {".halvek-aB3xY9", "file", 2, true},
        {".halvek-000000", "file", 400, true},
        {".halvek-fresh1", "file", 0, false},
        {".halvek-held01", "held", 2, false},
        {".halvek-short", "file", 2, false},
        {".halvek-toolong", "file", 2, false},
        {".halvek-a.b-c_", "file", 2, false},
        {"halvek-abcdef", "file", 2, false},
        {".halvek-folder", "folder", 2, false},
        {".halvek-link01", "link", 2, false},
    };
    testing_support::TempFolder folder;
    std::vector<int> held;
    for (const Leftover& row : rows) {
        const fs::path path = folder.path() / row.name;
        const std::string kind = row.kind;
        if (kind == "folder") fs::create_directory(path);
        else if (kind == "link") fs::create_symlink("elsewhere", path);
        else Put(path, "part of a picture");
        if (kind == "held") {
            // A save in progress elsewhere: its lock is on another open file.
            held.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(held.back(), LOCK_EX | LOCK_NB), 0);
        }
        Age(path, row.days);
    }
    ASSERT_EQ(WriteNewContent(folder.File("maze.bmp")), 0);
    for (const Leftover& row : rows)
        EXPECT_EQ(!fs::exists(fs::symlink_status(folder.path() / row.name)), row.removed) << row.name;
    EXPECT_EQ(Slurp(folder.File("maze.bmp")), NewContent());
    for (const int fd : held) ::close(fd);
}

// The temporary file of a save in progress is locked, so no other save takes it for a leftover.
TEST(ReplacingFile, HoldsItsTemporaryFileLocked) {
    testing_support::TempFolder folder;
    platform::ReplacingFile file = platform::ReplacingFile::Open(folder.File("maze.bmp"));
    ASSERT_TRUE(file.is_open());
    const std::vector<std::string> names = NamesIn(folder.path());
    ASSERT_EQ(names.size(), 1u);
    const int other = ::open(folder.File(names.front()).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(other);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"maze.bmp"});
}
