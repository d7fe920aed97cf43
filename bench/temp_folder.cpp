/*
 * mkdtemp replaces the X's in place; if it fails, the path stays empty and the destructor removes
 * nothing.
 */
#include "bench/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

TempFolder::TempFolder() {
    std::string pattern = "/tmp/halvek-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bench
