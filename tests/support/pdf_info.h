#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/command_output.h"

namespace testing_support {

// The number after "Pages:" in pdfinfo's report of `pdf`; -1 when there is none.
inline int PdfPageCount(const std::string& pdf) {
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// pdfinfo's sizes of pages 1 .. `pages` of `pdf`, in order, as "W x H" in
// whole points (printers round them).
inline std::vector<std::string> PdfPageSizes(const std::string& pdf, int pages) {
    const std::string info = CommandOutput("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + pdf + "'");
    std::vector<std::string> sizes;
    for (std::size_t at = info.find("\nPage "); at != std::string::npos; at = info.find("\nPage ", at + 1)) {
        const std::size_t size = info.find("size: ", at);
        if (size == std::string::npos || size > info.find('\n', at + 1)) continue;
        double width = 0, height = 0;
        if (std::sscanf(info.c_str() + size + 6, "%lf x %lf", &width, &height) != 2) continue;
        sizes.push_back(std::to_string(int(std::lround(width))) + " x " + std::to_string(int(std::lround(height))));
    }
    return sizes;
}

} // namespace testing_support
