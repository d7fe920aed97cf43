#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/support/temp_folder.h"

namespace cli_testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs halvek-cli in `folder` through the shell, so tests can also set
// limits on it the way a user's shell would.
inline CliRun RunCli(const testing_support::TempFolder& folder, const std::string& arguments,
                     const std::string& prefix = "") {
    const std::string out = folder.File(".out"), err = folder.File(".err");
    const std::string command = "cd '" + folder.path().string() + "' && " + prefix + " '" HALVEK_CLI "' " + arguments +
                                " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

} // namespace cli_testing
