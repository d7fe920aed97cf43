#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

using cli_test::CliRun;
using cli_test::FilesIn;
using cli_test::RunCli;
using cli_test::Slurp;

namespace {

constexpr const char* kMaze = "--cols 7 --rows 5 --width 70 --height 50 --seed 3 --solution --entrance top:0 ";

// Runs a shell line in `folder`; its exit status.
int Shell(const testing_support::TempFolder& folder, const std::string& line) {
    const int raw = std::system(("cd '" + folder.path().string() + "' && " + line).c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Cli() { return std::string("'") + HALVEK_CLI + "' "; }

} // namespace

// Every format reaches a pipe, a file the shell opened and one it appends
// to as the same bytes -o FILE writes, and nothing else goes there.
TEST(CliStandardOutput, HoldsTheFileOfEachFormat) {
    for (const std::string format : {"bmp", "png", "svg", "pdf", "json", "txt"}) {
        if ((format == "svg" || format == "pdf") && !HALVEK_VECTOR_FORMATS) continue;
        testing_support::TempFolder folder;
        const CliRun file = RunCli(folder, kMaze + std::string("-o maze.") + format);
        ASSERT_EQ(file.status, 0) << format << ": " << file.err;
        const std::string bytes = cli_test::Undated(Slurp(folder.File("maze." + format)));
        ASSERT_FALSE(bytes.empty()) << format;

        const std::string run = Cli() + kMaze + "-o - --format " + format;
        EXPECT_EQ(Shell(folder, "{ " + run + " 2>err; echo $? >status; } | cat >piped"), 0) << format;
        EXPECT_EQ(Slurp(folder.File("status")), "0\n") << format << ": " << Slurp(folder.File("err"));
        EXPECT_TRUE(cli_test::Undated(Slurp(folder.File("piped"))) == bytes) << format;
        EXPECT_EQ(Slurp(folder.File("err")), "") << format;

        EXPECT_EQ(Shell(folder, run + " >redirected"), 0) << format;
        EXPECT_TRUE(cli_test::Undated(Slurp(folder.File("redirected"))) == bytes) << format;

        std::ofstream(folder.File("appended")) << "kept";
        EXPECT_EQ(Shell(folder, run + " >>appended"), 0) << format;
        EXPECT_TRUE(cli_test::Undated(Slurp(folder.File("appended"))) == "kept" + bytes) << format;
        EXPECT_EQ(Shell(folder, "ls -a | grep -c '^\\.halvek-' >count || true"), 0);
        EXPECT_EQ(Slurp(folder.File("count")), "0\n") << "no temporary file is made for " << format;
    }
}

// The default format on standard output is a bitmap, whatever --output says.
TEST(CliStandardOutput, IsABitmapWithoutFormat) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, kMaze + std::string("-o -"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, testing::StartsWith("BM"));
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(FilesIn(folder).empty());
}

// A reader that goes away wanted no more: the run ends quietly by SIGPIPE
// (status 141 in the shell), whatever goes to standard output.
TEST(CliStandardOutput, AClosedPipeEndsTheRunQuietly) {
    // As a user's shell has it, whatever the test runner chose.
    std::signal(SIGPIPE, SIG_DFL);
    for (const std::string arguments :
         {"-o - --format txt", "-o - --format bmp", "-o - --format png", "-o - --format json", "--openings",
          "--openings --shape hex", "--openings --algorithm eller --format png"}) {
        SCOPED_TRACE(arguments);
        testing_support::TempFolder folder;
        const std::string run = Cli() + "--cols 300 --rows 300 -q " + arguments;
        EXPECT_EQ(Shell(folder, "{ " + run + " 2>err; echo $? >status; } | head -c 10 >/dev/null"), 0);
        EXPECT_EQ(Slurp(folder.File("status")), "141\n");
        EXPECT_EQ(Slurp(folder.File("err")), "");
        // A picture being written beside the openings when they stopped
        // leaves no temporary file behind.
        for (const std::string& name : cli_test::FilesIn(folder))
            EXPECT_FALSE(name.starts_with(".halvek-")) << name;
    }
}

// A full disk is no choice of the reader: the run fails with one line
// saying why.
TEST(CliStandardOutput, AFullDeviceIsReportedWithItsReason) {
    const std::pair<std::string, std::string> rows[] = {
        {"--stats", "cannot write the figures to standard output: No space left on device"},
        {"--stats --shape hex", "cannot write the figures to standard output: No space left on device"},
        {"--openings", "cannot write the openings to standard output: No space left on device"},
        {"--openings --shape triangle", "cannot write the openings to standard output: No space left on device"},
        {"-o - --format txt", "cannot write standard output: No space left on device"},
    };
    for (const auto& [arguments, message] : rows) {
        SCOPED_TRACE(arguments);
        testing_support::TempFolder folder;
        EXPECT_EQ(Shell(folder, Cli() + "--cols 30 --rows 30 -q " + arguments + " >/dev/full 2>err"), 1);
        EXPECT_EQ(Slurp(folder.File("err")), "halvek-cli: " + message + "\n");
    }
}
