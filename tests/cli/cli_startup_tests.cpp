#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "maze/carve/algorithm.h"
#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

#if HALVEK_VECTOR_FORMATS
#include "render/write_vector_file.h"
#endif

namespace fs = std::filesystem;

namespace cli_test {
namespace {

// The dynamic loader names every library it loads, at start-up or later,
// on standard error under LD_DEBUG=libs.
bool LoadsQt(const CliRun& run) { return run.err.find("libQt6") != std::string::npos; }

// Only SVG and PDF need the vector renderer and with it Qt; every other run
// starts without Qt's libraries.
TEST(CliStartup, OnlyVectorFormatsLoadQt) {
    struct Case {
        std::string arguments;
        bool vector;
    };
    const Case cases[] = {
        {"--output m.bmp", false},
        {"--output m.png --solution", false},
        {"--format png --depth 8", false},
        {"--openings", false},
        {"--help", false},
        {"--output m.svg", true},
        {"--format pdf --solution", true},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, "--cols 5 --rows 5 --width 50 --height 50 " + c.arguments, "LD_DEBUG=libs");
        ASSERT_NE(run.err.find("find library="), std::string::npos) << "the loader told nothing";
        EXPECT_EQ(LoadsQt(run), c.vector && HALVEK_VECTOR_FORMATS) << c.arguments;
    }
}

#if HALVEK_VECTOR_FORMATS
// halvek-cli copied to `folder`, without its vector module.
std::string CopyOfCli(const testing_support::TempFolder& folder) {
    const fs::path copy = folder.path() / "halvek-cli";
    fs::copy_file(HALVEK_CLI, copy);
    return copy.string();
}

TEST(CliStartup, WithoutItsModuleAVectorFormatFailsInOneLineAndBitmapsStillWork) {
    testing_support::TempFolder programs, work;
    const std::string lonely = CopyOfCli(programs);
    for (const char* arguments : {"--output m.svg", "--format pdf"}) {
        const CliRun run = RunCli(work, arguments, "", lonely);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_THAT(run.err, testing::StartsWith("halvek-cli: "));
        EXPECT_THAT(run.err, testing::HasSubstr("cannot load the SVG and PDF writer"));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(FilesIn(work).empty()) << arguments;
    }
    EXPECT_EQ(RunCli(work, "--cols 5 --rows 5 --output m.png", "", lonely).status, 0);
}

// The module is taken from halvek-cli's own folder only: not from the
// current folder, nor from the library path the environment names.
TEST(CliStartup, AModuleInTheCurrentFolderOrTheLibraryPathIsNotLoaded) {
    testing_support::TempFolder programs, work;
    const std::string lonely = CopyOfCli(programs);
    const fs::path module = fs::path(HALVEK_CLI).parent_path() / HALVEK_VECTOR_MODULE;
    ASSERT_TRUE(fs::exists(module));
    fs::copy_file(module, work.path() / HALVEK_VECTOR_MODULE);
    const CliRun run = RunCli(work, "--output m.svg", "LD_LIBRARY_PATH=. LD_PRELOAD= ", lonely);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, testing::HasSubstr("cannot load the SVG and PDF writer"));
    EXPECT_FALSE(fs::exists(work.path() / "m.svg"));
}

// An installed tree keeps the module out of bin/, in the private library
// folder lib/halvek/modules/ beside it. halvek-cli finds it there from its own place
// only: the same tree seen from the current folder does not count.
TEST(CliStartup, AnInstalledProgramFindsItsModuleInItsLibraryFolderOnly) {
    struct Case {
        const char* name;
        bool programInTree;  // else the program lies alone in another folder
        const char* prefix;  // before the program on the command line
        bool loads;
    };
    const Case cases[] = {
        {"installed, run from anywhere", true, "", true},
        {"installed, run from its own bin/", true, "cd bin &&", true},
        {"alone, run from the tree's bin/", false, "cd bin &&", false},
        {"alone, the tree on the library path", false, "LD_LIBRARY_PATH=lib/halvek/modules", false},
    };
    const fs::path module = fs::path(HALVEK_CLI).parent_path() / HALVEK_VECTOR_MODULE;
    for (const Case& c : cases) {
        testing_support::TempFolder tree, elsewhere;
        fs::create_directories(tree.path() / "bin");
        const fs::path modules = tree.path() / "lib" / "halvek" / "modules";
        fs::create_directories(modules);
        fs::copy_file(module, modules / HALVEK_VECTOR_MODULE);
        const std::string program = c.programInTree ? (tree.path() / "bin" / "halvek-cli").string()
                                                    : (elsewhere.path() / "halvek-cli").string();
        fs::copy_file(HALVEK_CLI, program);
        const CliRun run = RunCli(tree, "--cols 4 --rows 3 --output " + tree.File("m.svg"), c.prefix, program);
        EXPECT_EQ(run.status, c.loads ? 0 : 1) << c.name << ": " << run.err;
        EXPECT_EQ(fs::exists(tree.path() / "m.svg"), c.loads) << c.name;
        if (!c.loads) {
            EXPECT_THAT(run.err, testing::HasSubstr("cannot load the SVG and PDF writer")) << c.name;
        }
    }
}

// The files halvek-cli writes through its module are byte for byte the
// renderer's own for the same maze.
TEST(CliStartup, VectorFilesAreTheRenderersBytes) {
    struct Case {
        const char* file;
        render::VectorFormat format;
    };
    const maze::MazeParameters p{170, 110, 17, 11};
    const maze::CarveOutcome carved = maze::CarveGrid(maze::Algorithm::Backtracker, p.m_nCols, p.m_nRows, 42);
    ASSERT_TRUE(carved.maze);
    const render::MazeScene scene{&*carved.maze, p, {}};
    for (const Case& c : {Case{"m.svg", render::VectorFormat::Svg}, Case{"m.pdf", render::VectorFormat::Pdf}}) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, std::string("--width 170 --height 110 --cols 17 --rows 11 --seed 42 --output ") +
                                              c.file);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(render::WriteVectorFile(c.format, render::PictureOf(scene), platform::kWhite, folder.File("expected")).ok);
        const std::string written = Slurp(folder.path() / c.file);
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(Undated(written) == Undated(Slurp(folder.path() / "expected"))) << c.file;
    }
}
#endif

} // namespace
} // namespace cli_test
