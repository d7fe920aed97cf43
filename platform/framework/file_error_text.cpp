#include "platform/framework/file_error_text.h"

#include <cerrno>

namespace platform {

namespace {

struct FileErrorTextEntry {
    int code;
    const char* text;
};

// For a save, ENOENT almost always means a folder of the path is missing;
// the text also fits a file that is missing when opened.
constexpr FileErrorTextEntry kFileErrorTexts[] = {
    {ENOENT, "找不到该文件或其所在的文件夹。"},
    {ENOTDIR, "路径中的某一部分不是文件夹。"},
    {EACCES, "没有访问权限。"},
    {EPERM, "不允许执行此操作。"},
    {ENOSPC, "磁盘空间不足。"},
#if defined(EDQUOT)
    {EDQUOT, "超出了磁盘配额。"},
#endif
    {EROFS, "文件系统是只读的。"},
    {ENAMETOOLONG, "文件名太长。"},
    {EISDIR, "该名称已被一个文件夹占用。"},
    {EFBIG, "文件太大。"},
    {ENOMEM, "内存不足。"},
};

} // namespace

QString FileErrorText(int code, const std::string& systemReason) {
    for (const FileErrorTextEntry& entry : kFileErrorTexts) {
        if (entry.code == code) return QString::fromUtf8(entry.text);
    }
    return QString::fromLocal8Bit(systemReason.c_str());
}

} // namespace platform
