/*
 * Builds the main menu and the edit context menu as nested constant tables. Small helper functions
 * fill in the item fields, and a popup points to the table of its children, so a submenu has to be
 * defined above the menu that holds it. In the texts, "&" marks the letter that picks the row, and
 * what follows a tab is the shortcut as shown to the user; the key itself is bound in the
 * accelerator table.
 */
#include "res/menus.h"

#include <iterator>

#include "res/resource_ids.h"

namespace res {
namespace {

using Item = platform::MenuItemTemplate;
using Kind = platform::MenuItemTemplate::Kind;

constexpr Item Command(const char* text, CommandId id) { return {Kind::Item, text, id, false, {}}; }
constexpr Item Grayed(const char* text, CommandId id) { return {Kind::Item, text, id, true, {}}; }
constexpr Item Separator() { return {Kind::Separator, "", 0, false, {}}; }
// The span does not own the items, so they must live as long as the menu does, as the
// namespace-level tables below do. A popup runs no command, hence the id 0.
constexpr Item Popup(const char* text, std::span<const Item> items) { return {Kind::Popup, text, 0, false, items}; }

constexpr Item kFileMenu[] = {
    Command("生成新迷宫(&O)...\tCtrl+O", platform::kIdFileOpen),
    Command("保存(&S)\tCtrl+S", platform::kIdFileSave),
    Command("另存为(&A)...", platform::kIdFileSaveAs),
    Separator(),
    Command("打印(&P)...\tCtrl+P", platform::kIdFilePrint),
    Command("海报(&T)...", kIdMazePoster),
    Command("打印预览(&V)", platform::kIdFilePrintPreview),
    Command("打印设置(&R)...", platform::kIdFilePrintSetup),
    Separator(),
    Grayed("最近的文件", platform::kIdFileMruFirst),
    Separator(),
    Command("退出(&X)", platform::kIdAppExit),
};

constexpr Item kBarsMenu[] = {
    Command("<占位符>", platform::kIdViewToolBar),
};

constexpr Item kOffice2007Menu[] = {
    Command("蓝色样式(&B)", kIdViewAppLookOff2007Blue),
    Command("黑色样式(&L)", kIdViewAppLookOff2007Black),
    Command("银色样式(&S)", kIdViewAppLookOff2007Silver),
    Command("水绿色样式(&A)", kIdViewAppLookOff2007Aqua),
};

constexpr Item kLookMenu[] = {
    Command("Windows 2000(&2)", kIdViewAppLookWin2000),
    Command("Office XP(&X)", kIdViewAppLookOffXp),
    Command("Windows XP(&W)", kIdViewAppLookWinXp),
    Command("Office 2003(&3)", kIdViewAppLookOff2003),
    Command("Visual Studio.NET 2005(&5)", kIdViewAppLookVs2005),
    Popup("Office 2007(&7)", kOffice2007Menu),
};

// Each language is named in itself, whatever the window's language.
constexpr Item kLanguageMenu[] = {
    Command("中文(&C)", kIdViewLanguageChinese),
    Command("English(&E)", kIdViewLanguageEnglish),
};

// Only one key is shown per row, though Ctrl+= also zooms in.
constexpr Item kZoomMenu[] = {
    Command("放大(&I)\tCtrl++", kIdViewZoomIn),
    Command("缩小(&O)\tCtrl+-", kIdViewZoomOut),
    Command("实际大小(&A)\tCtrl+1", kIdViewZoomActual),
    Separator(),
    Command("适合窗口(&F)\tCtrl+0", kIdViewZoomFit),
};

constexpr Item kViewMenu[] = {
    Popup("工具栏和停靠窗口(&T)", kBarsMenu),
    Command("状态栏(&S)", platform::kIdViewStatusBar),
    Popup("应用程序外观(&A)", kLookMenu),
    Popup("语言(&G)", kLanguageMenu),
    Separator(),
    Popup("缩放(&Z)", kZoomMenu),
    Command("概览(&V)", kIdViewOverview),
};

// A row's command is the first number plus the row's place, so the rows must keep the order of
// maze::Algorithm: the fourth row is 32774 + 3 = 32777.
constexpr Item kAlgorithmMenu[] = {
    Command("递归回溯", kIdMazeAlgorithmFirst),
    Command("普里姆", kIdMazeAlgorithmFirst + 1),
    Command("克鲁斯卡尔", kIdMazeAlgorithmFirst + 2),
    Command("威尔逊", kIdMazeAlgorithmFirst + 3),
    Command("奥尔德斯-布罗德", kIdMazeAlgorithmFirst + 4),
    Command("猎杀", kIdMazeAlgorithmFirst + 5),
    Command("生长树", kIdMazeAlgorithmFirst + 6),
    Command("二叉树", kIdMazeAlgorithmFirst + 7),
    Command("侧绕", kIdMazeAlgorithmFirst + 8),
    Command("埃勒", kIdMazeAlgorithmFirst + 9),
    Command("递归分割", kIdMazeAlgorithmLast),
};
// 32784 - 32774 + 1 = 11 rows. A row added without moving the last number stops the build, but two
// rows in the wrong order would still pass.
static_assert(std::size(kAlgorithmMenu) == kIdMazeAlgorithmLast - kIdMazeAlgorithmFirst + 1);

// The four shapes take 32789 to 32792 in the order of shape::ShapeKind. The separator and the two
// outline rows make the table longer than that range, so a count check like the one above would
// not fit here.
constexpr Item kShapeMenu[] = {
    Command("矩形", kIdMazeShapeFirst),
    Command("六边形", kIdMazeShapeFirst + 1),
    Command("三角形", kIdMazeShapeFirst + 2),
    Command("圆形", kIdMazeShapeLast),
    Separator(),
    Command("图片轮廓...", kIdMazeMaskPicture),
    Command("文字轮廓...", kIdMazeMaskText),
};

// The rows do not follow the order of the command numbers: the wall width, 32795, stands above the
// doors, 32771.
constexpr Item kMazeMenu[] = {
    Popup("算法(&A)", kAlgorithmMenu),
    Popup("形状(&H)", kShapeMenu),
    Command("回路(&L)...", kIdMazeLoops),
    Command("墙厚(&W)...", kIdMazeWallWidth),
    Separator(),
    Command("入口和出口(&E)...", kIdMazeDoors),
    Command("显示解答(&S)", kIdMazeSolution),
    Command("统计信息(&I)...", kIdMazeStatistics),
    Command("走迷宫(&P)\tF5", kIdMazePlay),
    Separator(),
    Command("导出(&X)...", kIdMazeExport),
    Command("练习册(&B)...", kIdMazeBook),
};

constexpr Item kHelpMenu[] = {
    Command("关于 Halvek(&A)...", platform::kIdAppAbout),
};

// The letters F, V, M and H have to stay different from one another, since each one picks its menu
// from the keyboard.
constexpr Item kMainMenu[] = {
    Popup("文件(&F)", kFileMenu),
    Popup("视图(&V)", kViewMenu),
    Popup("迷宫(&M)", kMazeMenu),
    Popup("帮助(&H)", kHelpMenu),
};

constexpr Item kEditItems[] = {
    Command("剪切(&T)\tCtrl+X", platform::kIdEditCut),
    Command("复制(&C)\tCtrl+C", platform::kIdEditCopy),
    Command("粘贴(&P)\tCtrl+V", platform::kIdEditPaste),
};

// The edit commands sit one level below the root, as the children of this single popup row.
constexpr Item kEditPopup[] = {
    Popup("编辑", kEditItems),
};

} // namespace

platform::MenuTemplate MainMenu() { return {kIdrMainFrame, kMainMenu}; }

platform::MenuTemplate EditPopupMenu() { return {kIdrPopupEdit, kEditPopup}; }

} // namespace res
