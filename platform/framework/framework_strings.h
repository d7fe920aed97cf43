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

// The printer set-up dialog.
inline constexpr const char* kCancel = "取消";
inline constexpr const char* kPrintSetupTitle = "打印设置";
inline constexpr const char* kPrinterGroup = "打印机";
inline constexpr const char* kPrinterName = "名称(&N):";
inline constexpr const char* kPrintToPdfFile = "打印到文件 (PDF)";
inline constexpr const char* kPaperGroup = "纸张";
inline constexpr const char* kPaperSize = "大小(&Z):";
inline constexpr const char* kOrientationGroup = "方向";
inline constexpr const char* kPortrait = "纵向(&O)";
inline constexpr const char* kLandscape = "横向(&A)";

} // namespace platform::strings
