/*
 * Pins down what platform::FileErrorText returns for an error number and the system's text: a
 * fixed Chinese sentence for eleven common codes, and the given text unchanged for the others
 * tried.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/framework/file_error_text.h"

TEST(FileErrorText, CommonReasonsAreInChinese) {
    struct Row {
        int code;
        const char* text;
    };
    const Row rows[] = {
        {ENOENT, "找不到该文件或其所在的文件夹。"},
        {ENOTDIR, "路径中的某一部分不是文件夹。"},
        {EACCES, "没有访问权限。"},
        {EPERM, "不允许执行此操作。"},
        {ENOSPC, "磁盘空间不足。"},
        {EDQUOT, "超出了磁盘配额。"},
        {EROFS, "文件系统是只读的。"},
        {ENAMETOOLONG, "文件名太长。"},
        {EISDIR, "该名称已被一个文件夹占用。"},
        {EFBIG, "文件太大。"},
        {ENOMEM, "内存不足。"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(platform::FileErrorText(row.code, std::strerror(row.code)), QString::fromUtf8(row.text))
            << std::strerror(row.code);
    }
}

TEST(FileErrorText, AnythingElseKeepsTheSystemsText) {
    for (const int code : {EPIPE, EIO, ELOOP, 0}) {
        EXPECT_EQ(platform::FileErrorText(code, std::strerror(code)), QString::fromLocal8Bit(std::strerror(code)));
    }
    // The second argument is not what strerror gives for this number, so the result can only come
    // from the text passed in.
    EXPECT_EQ(platform::FileErrorText(ENOENT + 100000, "Something odd"), QStringLiteral("Something odd"));
}
