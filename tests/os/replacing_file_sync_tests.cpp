#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/replacing_file.h"
#include "platform/os/sync_calls.h"
#include "tests/os/os_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace os_testing;

namespace {

const std::string kOld = "the old picture, to be kept whole";
const std::string kNew = "the new picture, written in full before its name changes";

enum class Step { SyncData, Rename, SyncFolder, None };

// What the recorder saw at each call, and the one call it makes fail (EIO)
// instead of passing it on to the system.
struct Recorded {
    Step step;
    bool onDirectory = false;  // the descriptor synced is a folder's
    long long size = -1;       // a synced regular file's size
};
std::vector<Recorded> seen;
Step failing = Step::None;
const platform::SyncCalls real = platform::CurrentSyncCalls();

Recorded Describe(Step step, int fd) {
    Recorded record{step};
    struct stat entry {};
    if (fd >= 0 && ::fstat(fd, &entry) == 0) {
        record.onDirectory = S_ISDIR(entry.st_mode);
        if (S_ISREG(entry.st_mode)) record.size = entry.st_size;
    }
    return record;
}

int Fails(Step step) {
    if (failing != step) return 0;
    errno = EIO;
    return -1;
}

const platform::SyncCalls recorder{
    [](int fd) {
        seen.push_back(Describe(Step::SyncData, fd));
        return Fails(Step::SyncData) ? -1 : real.syncData(fd);
    },
    [](int fromFolder, const char* from, int toFolder, const char* to) {
        seen.push_back(Describe(Step::Rename, -1));
        return Fails(Step::Rename) ? -1 : real.rename(fromFolder, from, toFolder, to);
    },
    [](int fd) {
        seen.push_back(Describe(Step::SyncFolder, fd));
        return Fails(Step::SyncFolder) ? -1 : real.syncFolder(fd);
    },
};

// Puts the recorder in place of the system's calls for one test.
class ReplacingFileSync : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        failing = Step::None;
        previous_ = platform::ReplaceSyncCalls(recorder);
    }
    void TearDown() override { platform::ReplaceSyncCalls(previous_); }

    // Saves kNew to target.bmp, which holds kOld first when `existing`;
    // 0 or the error number Commit() reports.
    int Save(bool existing) {
        if (existing) Put(folder_.path() / "target.bmp", kOld);
        platform::ReplacingFile file = platform::ReplacingFile::Open(folder_.File("target.bmp"));
        if (!file.is_open()) return file.error().code;
        if (!file.Write(std::as_bytes(std::span(kNew)))) return file.error().code;
        return file.Commit() ? 0 : file.error().code;
    }

    testing_support::TempFolder folder_;

private:
    platform::SyncCalls previous_{};
};

TEST_F(ReplacingFileSync, SyncsTheDataBeforeTheRenameAndTheFolderAfterIt) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing a file" : "a new file");
        seen.clear();
        ASSERT_EQ(Save(existing), 0);
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].step, Step::SyncData);
        EXPECT_EQ(seen[0].size, static_cast<long long>(kNew.size())) << "the synced file holds every byte";
        EXPECT_EQ(seen[1].step, Step::Rename);
        EXPECT_EQ(seen[2].step, Step::SyncFolder);
        EXPECT_TRUE(seen[2].onDirectory);
        EXPECT_EQ(Slurp(folder_.path() / "target.bmp"), kNew);
        EXPECT_EQ(NamesIn(folder_.path()), std::vector<std::string>{"target.bmp"});
    }
}

// A failing step: the save reports it, and no temporary file stays. Until
// the rename the old file is as it was; once renamed the new content is in
// place, only its durability unknown, which is what the error says.
struct FailureCase {
    const char* step;
    Step fails;
    bool existing;
    std::vector<Step> calls;  // what was called, in order
    const char* content;      // in target.bmp afterwards; nullptr: no file
};

const std::vector<FailureCase> kFailures = {
    {"data sync, new file", Step::SyncData, false, {Step::SyncData}, nullptr},
    {"data sync, existing file", Step::SyncData, true, {Step::SyncData}, "old"},
    {"rename, new file", Step::Rename, false, {Step::SyncData, Step::Rename}, nullptr},
    {"rename, existing file", Step::Rename, true, {Step::SyncData, Step::Rename}, "old"},
    {"folder sync, new file", Step::SyncFolder, false, {Step::SyncData, Step::Rename, Step::SyncFolder}, "new"},
    {"folder sync, existing file", Step::SyncFolder, true, {Step::SyncData, Step::Rename, Step::SyncFolder}, "new"},
};

TEST_F(ReplacingFileSync, AFailingStepIsReportedAndLeavesNoTemporaryFile) {
    for (const FailureCase& row : kFailures) {
        SCOPED_TRACE(row.step);
        fs::remove(folder_.path() / "target.bmp");
        seen.clear();
        failing = row.fails;
        EXPECT_EQ(Save(row.existing), EIO);
        std::vector<Step> calls;
        for (const Recorded& record : seen) calls.push_back(record.step);
        EXPECT_EQ(calls, row.calls);
        if (row.content == nullptr) {
            EXPECT_TRUE(NamesIn(folder_.path()).empty());
        } else {
            EXPECT_EQ(NamesIn(folder_.path()), std::vector<std::string>{"target.bmp"});
            EXPECT_EQ(Slurp(folder_.path() / "target.bmp"), std::string(row.content) == "old" ? kOld : kNew);
        }
    }
}

} // namespace
