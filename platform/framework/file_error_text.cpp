#include "platform/framework/file_error_text.h"

#include <cerrno>

#include "platform/framework/framework_strings.h"

namespace platform {

namespace {

struct FileErrorTextEntry {
    int code;
    const char* text;
};

// For a save, ENOENT almost always means a folder of the path is missing;
// the text also fits a file that is missing when opened.
constexpr FileErrorTextEntry kFileErrorTexts[] = {
    {ENOENT, strings::kNoSuchFile},
    {ENOTDIR, strings::kNotAFolder},
    {EACCES, strings::kNoAccess},
    {EPERM, strings::kNotPermitted},
    {ENOSPC, strings::kDiskFull},
#if defined(EDQUOT)
    {EDQUOT, strings::kQuotaExceeded},
#endif
    {EROFS, strings::kReadOnlyFileSystem},
    {ENAMETOOLONG, strings::kNameTooLong},
    {EISDIR, strings::kNameIsFolder},
    {EFBIG, strings::kFileTooLarge},
    {ENOMEM, strings::kOutOfMemory},
};

} // namespace

QString FileErrorText(int code, const std::string& systemReason) {
    for (const FileErrorTextEntry& entry : kFileErrorTexts) {
        if (entry.code == code) return strings::Text(entry.text);
    }
    return QString::fromLocal8Bit(systemReason.c_str());
}

} // namespace platform
