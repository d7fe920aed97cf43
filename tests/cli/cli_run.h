#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace cli_test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path);

// Runs halvek-cli (or `program`) in `folder` through the shell, so tests can
// also set limits and variables on it the way a user's shell would.
CliRun RunCli(const testing_support::TempFolder& folder, const std::string& arguments, const std::string& prefix = "",
              const std::string& program = HALVEK_CLI);

std::vector<std::string> FilesIn(const testing_support::TempFolder& folder);

// A PDF names the second it was made (and changed) in, and its identifier
// is drawn from its information, date included: `bytes` with those
// blanked, so that two writes a second apart compare equal.
std::string Undated(std::string bytes);

} // namespace cli_test
