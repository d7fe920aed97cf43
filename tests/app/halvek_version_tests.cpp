#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `halvek --version` answers before Qt starts: with no display and no Qt
// platform named, the window program would abort, so a run that prints the
// version and ends well never reached the window.
TEST(HalvekVersion, PrintsTheVersionAndEndsWithoutADisplay) {
    const char* const arguments[] = {"--version", "maze.bmp --version", "/p --version"};
    for (const char* argument : arguments) {
        testing_support::TempFolder folder;
        const std::string out = folder.File("out"), err = folder.File("err");
        const std::string command = "cd '" + folder.path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" HALVEK_PROGRAM
                                    "' " + argument + " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << argument;
        EXPECT_EQ(WEXITSTATUS(raw), 0) << argument;
        EXPECT_EQ(Slurp(out), "halvek " HALVEK_VERSION "\n") << argument;
        EXPECT_EQ(Slurp(err), "") << argument;
    }
}

} // namespace
