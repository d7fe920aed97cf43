/*
 * Gathers the framework's display texts as constants in their source language, to be passed
 * through Text at the point of use. Text receives nothing but the string, so the wording is also
 * what a translation is looked up by: rewording a constant means updating its translations too.
 * Placeholders such as %1 are filled in after translation, and an ampersand marks the letter that
 * works as the keyboard mnemonic.
 */
#pragma once

#include <QString>

// The framework's own texts, which belong to no application's tables. They
// are shown through Text, which translates them.
namespace platform::strings {

// `text`, one of the constants below, in the language the program shows.
QString Text(const char* text);

// Being inline, these constants can sit in a header included from many source files and still be
// one object each.
inline constexpr const char* kOk = "确定";
inline constexpr const char* kSaveAsTitle = "另存为";                // 61441
// Qt file filters take the pattern from the parentheses, so a translation has to keep (*.*).
inline constexpr const char* kAllFilesFilter = "所有文件(*.*)";
inline constexpr const char* kOpenFailed = "打开文档失败。";          // 61697
inline constexpr const char* kParseUnsigned = "请输入一个正整数。";    // 61719
// %1 is the lower bound and %2 the upper: with 1 and 10 it reads 请输入一个介于 1 和 10 之间的整数。
inline constexpr const char* kUnsignedRange = "请输入一个介于 %1 和 %2 之间的整数。";
inline constexpr const char* kCommandFailed = "命令失败。";
inline constexpr const char* kMenuBarName = "菜单栏";
inline constexpr const char* kStatusBarName = "状态栏";
inline constexpr const char* kPrintFailed = "无法打印: 打印机不可用。";
// The print preview's bar: the page in sight and how many there are.
inline constexpr const char* kPreviewPageNumber = "第 %1 页，共 %2 页";

// The printer set-up dialog.
inline constexpr const char* kCancel = "取消";
inline constexpr const char* kPrintSetupTitle = "打印设置";
inline constexpr const char* kPrinterGroup = "打印机";
// The mnemonics of this dialog are N, Z, O and A, each used once; a new label needs another
// letter.
inline constexpr const char* kPrinterName = "名称(&N):";
inline constexpr const char* kPrintToPdfFile = "打印到文件 (PDF)";
inline constexpr const char* kPaperGroup = "纸张";
inline constexpr const char* kPaperSize = "大小(&Z):";
inline constexpr const char* kOrientationGroup = "方向";
inline constexpr const char* kPortrait = "纵向(&O)";
inline constexpr const char* kLandscape = "横向(&A)";

// The customize dialog.
inline constexpr const char* kCustomizeTitle = "自定义";
inline constexpr const char* kCommandsTab = "命令";
inline constexpr const char* kToolBarsTab = "工具栏";
inline constexpr const char* kKeyboardTab = "键盘";
inline constexpr const char* kMenusTab = "菜单";
inline constexpr const char* kOptionsTab = "选项";
inline constexpr const char* kClose = "关闭";
inline constexpr const char* kDeleteButton = "删除(&D)";
inline constexpr const char* kResetButton = "重置(&R)";
inline constexpr const char* kCategoriesLabel = "类别(&G):";
// The keyboard page shows this label too, next to mnemonics A, R, S, U, N and G, so D has to stay
// free there.
inline constexpr const char* kCommandsLabel = "命令(&D):";
// Its commands page.
inline constexpr const char* kCommandsHint = "要向工具栏添加命令: 选择类别，然后将命令从此对话框拖到工具栏上。";
inline constexpr const char* kAllCommands = "所有命令";
// Its tool bars page.
inline constexpr const char* kToolBarsLabel = "工具栏(&A):";
inline constexpr const char* kNewToolBarButton = "新建(&N)...";
inline constexpr const char* kRenameToolBarButton = "重命名(&E)...";
inline constexpr const char* kButtonLookGroup = "按钮外观";
inline constexpr const char* kButtonsLabel = "按钮(&B):";
inline constexpr const char* kUserImagesLabel = "用户定义的图像(&U):";
inline constexpr const char* kOwnImageButton = "默认图像(&I)";
inline constexpr const char* kSeparatorName = "分隔符";
inline constexpr const char* kNewToolBarTitle = "新建工具栏";
inline constexpr const char* kRenameToolBarTitle = "重命名工具栏";
inline constexpr const char* kToolBarNameLabel = "工具栏名称(&T):";
// With 3 filled in, the name reads 自定义 3.
inline constexpr const char* kNewToolBarName = "自定义 %1";
// The 10 is fixed in the text, while the real limit is the number range given to InitUserToolbars,
// one number per bar. A range such as 100 to 109 agrees with it; another size needs a new text.
inline constexpr const char* kTooManyToolBars = "无法创建新工具栏：用户定义的工具栏最多只能有 10 个。";
// Its keyboard page.
inline constexpr const char* kAssignButton = "指定(&A)";
inline constexpr const char* kRemoveKeyButton = "删除(&R)";
inline constexpr const char* kResetAllButton = "全部重置(&S)";
inline constexpr const char* kCurrentKeysLabel = "当前键(&U):";
inline constexpr const char* kNewKeyLabel = "按新快捷键(&N):";
// %1 is the name of the command that holds the typed key; the keyboard page shows no text at all
// when the key is free.
inline constexpr const char* kKeyOwner = "当前指定给: %1";
// Its menus page.
inline constexpr const char* kShowMenuLabel = "显示菜单(&S):";
inline constexpr const char* kMenuItemsLabel = "命令(&C):";
inline constexpr const char* kApplicationMenu = "应用程序菜单";
// Its options page.
inline constexpr const char* kPersonalizedGroup = "个性化菜单和工具栏";
// The options use the mnemonics N, U, R, M, H and T, once each.
inline constexpr const char* kRecentlyUsedFirst = "菜单中首先显示最近使用的命令(&N)";
inline constexpr const char* kFullMenusAfterDelay = "在短暂延迟后显示完整菜单(&U)";
inline constexpr const char* kResetUsage = "重置菜单和工具栏使用数据(&R)";
inline constexpr const char* kOtherGroup = "其他";
inline constexpr const char* kMenuAnimations = "菜单动画(&M)";
inline constexpr const char* kMenuShadows = "显示菜单阴影(&H)";
inline constexpr const char* kTextLabels = "在按钮上显示文本标签(&T)";

// Reasons a file could not be read or written, by errno.
inline constexpr const char* kNoSuchFile = "找不到该文件或其所在的文件夹。";
inline constexpr const char* kNotAFolder = "路径中的某一部分不是文件夹。";
inline constexpr const char* kNoAccess = "没有访问权限。";
inline constexpr const char* kNotPermitted = "不允许执行此操作。";
inline constexpr const char* kDiskFull = "磁盘空间不足。";
// Kept apart from a full disk, because a quota can run out while the disk still has room.
inline constexpr const char* kQuotaExceeded = "超出了磁盘配额。";
inline constexpr const char* kReadOnlyFileSystem = "文件系统是只读的。";
inline constexpr const char* kNameTooLong = "文件名太长。";
inline constexpr const char* kNameIsFolder = "该名称已被一个文件夹占用。";
inline constexpr const char* kFileTooLarge = "文件太大。";
inline constexpr const char* kOutOfMemory = "内存不足。";

// A tool bar's customize drop-down.
inline constexpr const char* kAddOrRemoveButtons = "添加或删除按钮(&A)";
inline constexpr const char* kResetToolBar = "重置工具栏(&R)";

// The expand item of personalized menus.
inline constexpr const char* kExpandItem = "⌄";
// The item itself is a bare arrow, so this tip is what puts its meaning into words.
inline constexpr const char* kExpandTip = "展开";

} // namespace platform::strings
