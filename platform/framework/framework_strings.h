#pragma once

// The framework's own texts, which belong to no application's tables.
namespace platform::strings {

inline constexpr const char* kOk = "确定";
inline constexpr const char* kSaveAsTitle = "另存为";                // 61441
inline constexpr const char* kAllFilesFilter = "所有文件(*.*)";
inline constexpr const char* kOpenFailed = "打开文档失败。";          // 61697
inline constexpr const char* kParseUnsigned = "请输入一个正整数。";    // 61719
inline constexpr const char* kUnsignedRange = "请输入一个介于 %1 和 %2 之间的整数。";
inline constexpr const char* kCommandFailed = "命令失败。";
inline constexpr const char* kMenuBarName = "菜单栏";
inline constexpr const char* kStatusBarName = "状态栏";
inline constexpr const char* kPrintFailed = "无法打印: 打印机不可用。";
// Long work in progress; %1 is the percentage done.
inline constexpr const char* kGenerating = "正在生成迷宫... %1%（按 Esc 键取消）";
inline constexpr const char* kSaving = "正在保存... %1%（按 Esc 键取消）";

} // namespace platform::strings
