#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

// What `command` prints on its output and its errors; empty when it cannot
// be run. For outside readers such as pdfinfo, pdftotext and pdffonts.
inline std::string CommandOutput(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
    ::pclose(pipe);
    return output;
}

} // namespace testing_support
