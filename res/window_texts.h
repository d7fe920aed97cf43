#pragma once

#include <QString>

#include "formats/output_formats.h"

// The window's texts that have no number in the string table: its messages,
// the progress of long work, and the texts of the maze menu's dialogs. They
// are shown through Text, which translates them.
namespace res::texts {

// `text`, one of the constants below, in the language the window shows.
QString Text(const char* text);

// Messages.
inline constexpr const char* kMemoryError = "Memory Error!";
inline constexpr const char* kNothingToSave = "还没有可以保存的迷宫。请先生成新迷宫(Ctrl+O)。";
inline constexpr const char* kSaveFailed = "无法保存文件 %1。\n%2";              // path, reason
inline constexpr const char* kBitmapTooLarge = "迷宫图形太大，无法写成位图文件。";
inline constexpr const char* kBitmapNoMemory = "内存不足，无法写出位图文件。";
inline constexpr const char* kExportFailed = "无法导出文件 %1。\n%2";            // path, reason
inline constexpr const char* kPngTooLarge = "迷宫图形太大，无法写成 PNG 文件。";
inline constexpr const char* kExportNoMemory = "内存不足，无法导出。";

// Long work in progress, in the status bar; %1 is the percentage done.
inline constexpr const char* kGenerating = "正在生成迷宫... %1%（按 Esc 键取消）";
inline constexpr const char* kSaving = "正在保存... %1%（按 Esc 键取消）";
inline constexpr const char* kDrawing = "正在绘制... %1%（按 Esc 键取消）";
inline constexpr const char* kCounting = "正在统计...（按 Esc 键取消）";
inline constexpr const char* kPrinting = "正在打印...（按 Esc 键取消）";
inline constexpr const char* kMakingBook = "正在制作练习册...（按 Esc 键取消）";

// After a choice in 视图 > 语言, each shown in the language chosen.
inline constexpr const char* kChineseAfterRestart = "重新启动 Halvek 后，界面将使用中文。";
inline constexpr const char* kEnglishAfterRestart = "重新启动 Halvek 后，界面将使用英文。";

// The entrance and exit dialog. The sides in the order of maze::Side, after "none".
inline constexpr const char* kDoorsTitle = "入口和出口";
inline constexpr const char* kEntrance = "入口(&N):";
inline constexpr const char* kExit = "出口(&X):";
inline constexpr const char* kDoorSides[] = {"无", "上边", "下边", "左边", "右边"};
inline constexpr const char* kDoorColumn = "第 %1 列";
inline constexpr const char* kDoorRow = "第 %1 行";
inline constexpr const char* kHardestDoors = "最难（最长路径）(&H)";
// Shown while 最难 is chosen: the doors shown are this maze's, and each new
// maze gets its own.
inline constexpr const char* kHardestDoorsChosen = "已选最难：每个新迷宫都用它自己的最长路径两端作入口和出口。";
inline constexpr const char* kSameDoor = "入口和出口不能是同一个位置。请为出口另选一处。";

// The loops dialog: the share of dead ends opened, in percent.
inline constexpr const char* kLoopsTitle = "回路";
inline constexpr const char* kLoopsShare = "打通死路的比例(&B):";
inline constexpr const char* kLoopsSuffix = "%";
inline constexpr const char* kLoopsNote = "0% 为完美迷宫（任意两点之间只有一条路）；100% 时没有死路。从下一个迷宫起生效。";

// The book dialog of 迷宫 > 练习册: how many mazes, how they are laid out
// and on which paper.
inline constexpr const char* kBookTitle = "练习册";
inline constexpr const char* kBookCount = "迷宫数(&N):";
inline constexpr const char* kBookPerPage = "每页迷宫数(&M):";
inline constexpr const char* kBookHeading = "标题(&T):";
inline constexpr const char* kBookAnswers = "附答案页(&A)";
inline constexpr const char* kBookPaper = "纸张(&P):";
inline constexpr const char* kPaperA4 = "A4";
inline constexpr const char* kPaperLetter = "Letter (8.5×11 英寸)";
inline constexpr const char* kPaperBook = "书籍 8.5×11 带出血";
inline constexpr const char* kPaper6x9 = "按需印刷 6×9 英寸";
inline constexpr const char* kPaper8x10 = "按需印刷 8×10 英寸";
inline constexpr const char* kPaper8_5x11 = "按需印刷 8.5×11 英寸";
inline constexpr const char* kBookNote = "每个迷宫都按当前的大小、算法、形状、回路和门生成，种子取自时钟。";
inline constexpr const char* kBookFailed = "无法生成练习册。\n%1";  // the reason
// The words printed on the book's pages.
inline constexpr const char* kBookName = "姓名";
inline constexpr const char* kBookDate = "日期";
inline constexpr const char* kBookMaze = "迷宫 %1";
inline constexpr const char* kBookAnswer = "答案 %1";
inline constexpr const char* kBookPage = "第 %1 页";

// The statistics dialog: one row a figure, in this order.
inline constexpr const char* kStatisticsTitle = "统计信息";
inline constexpr const char* kStatisticsAlgorithm = "算法:";
inline constexpr const char* kStatisticsSeed = "种子:";
inline constexpr const char* kStatisticsGrid = "网格:";
inline constexpr const char* kStatisticsGridValue = "%1 × %2（%3 个单元格）";
inline constexpr const char* kStatisticsLoops = "回路比例:";
inline constexpr const char* kStatisticsOpenings = "打通的墙:";
inline constexpr const char* kStatisticsDeadEnds = "死路:";
inline constexpr const char* kStatisticsJunctions = "岔路口（三条路以上）:";
inline constexpr const char* kStatisticsEntrance = "入口:";
inline constexpr const char* kStatisticsExit = "出口:";
inline constexpr const char* kStatisticsDoor = "%1%2";  // side, column or row
inline constexpr const char* kStatisticsNoDoor = "无（按左上角单元格）";
inline constexpr const char* kStatisticsNoExit = "无（按右下角单元格）";
inline constexpr const char* kStatisticsSolutionLength = "解答长度（单元格）:";
inline constexpr const char* kStatisticsTurns = "解答转弯:";
inline constexpr const char* kStatisticsDecisions = "解答上的岔路口:";
inline constexpr const char* kStatisticsFalseBranch = "最长岔路（单元格）:";
inline constexpr const char* kStatisticsShare = "%1（%2%）";  // count, percent of the cells

// The outlines of 迷宫 > 形状: the picture's file dialog and the text's question.
inline constexpr const char* kMaskPictureTitle = "图片轮廓";
inline constexpr const char* kMaskPictureFilter = "图片(*.png *.bmp)";
inline constexpr const char* kMaskTextTitle = "文字轮廓";
inline constexpr const char* kMaskTextLabel = "迷宫裁成这行文字的笔画(&T):";

// The wall width dialog.
inline constexpr const char* kWallWidthTitle = "墙厚";
inline constexpr const char* kWallWidthLabel = "墙厚(&W):";
inline constexpr const char* kWallWidthSuffix = " 像素";
inline constexpr const char* kWallWidthNote = "1 为细线。从下一个迷宫起生效。";

// Why a maze of a shape or an outline could not be made; the previous maze stays.
inline constexpr const char* kSquareGridOnly = "“%1”只能生成矩形迷宫。请在“迷宫 > 算法”中选择其他算法，或把形状改回矩形。";
inline constexpr const char* kShapeTooManyCells = "单元格太多，无法生成这个形状的迷宫。请减少列数或行数。";
inline constexpr const char* kMaskUnreadable = "无法读取轮廓图片 %1。";
inline constexpr const char* kMaskNotAPicture = "轮廓文件 %1 不是 PNG 或 BMP 图片，或者已损坏。";
inline constexpr const char* kMaskNotAFile = "轮廓 %1 不是普通文件。请选择一个 PNG 或 BMP 图片文件。";
inline constexpr const char* kMaskDamaged = "轮廓图片 %1 已损坏或不完整。";
inline constexpr const char* kMaskNoMemory = "内存不足，无法读取轮廓图片 %1。";
inline constexpr const char* kMaskTooLarge = "轮廓太大：图片或文字最多一亿个像素。";
inline constexpr const char* kMaskFontMissing = "找不到绘制文字轮廓的字体 %1。";
inline constexpr const char* kMaskBadText = "文字轮廓只能是一行不空的文字。";
inline constexpr const char* kMaskMissingLetter = "字体中没有文字轮廓中的某个字。";
inline constexpr const char* kMaskNoInk = "轮廓中没有深色的部分。";
inline constexpr const char* kMaskNoDarkCell = "轮廓的深色部分放不下两个相连的单元格。请增加列数和行数，或选择更粗的轮廓。";
inline constexpr const char* kShapeNoPath =
    "入口和出口在轮廓的不同部分，它们之间没有路。在“迷宫 > 入口和出口”中把入口和出口选为“无”即可。";
inline constexpr const char* kShapeBadDoor = "入口或出口不在这个迷宫的外墙上。";
// In the status bar after a maze whose picture cannot show it.
inline constexpr const char* kCellsBelowAPixel = "单元格小于一个像素，图片显示不出迷宫。请把宽度和高度设得比格数大。";
inline constexpr const char* kWallsMeet = "墙厚 %1 像素，墙连成了一片，图片显示不出迷宫。请减小墙厚，或增加宽度和高度。";  // width

// The entrance and exit dialog for shapes: a door is an outer side,
// counted clockwise from the top left, or a circle's centre.
inline constexpr const char* kOuterSide = "外墙";
inline constexpr const char* kOuterSideIndex = "第 %1 段";
inline constexpr const char* kDoorCentre = "中心";
inline constexpr const char* kOuterSideCount = "外墙共 %1 段，从左上起顺时针数。";

// The statistics of a maze of a shape.
inline constexpr const char* kStatisticsShape = "形状:";
inline constexpr const char* kStatisticsCells = "单元格:";
inline constexpr const char* kStatisticsParts = "部分:";
inline constexpr const char* kStatisticsDefaultDoor = "无（按默认位置）";

// The poster dialog of 文件 > 海报, and the label in each printed page's
// margin (%1 the row, %2 the column).
inline constexpr const char* kPosterTitle = "海报";
inline constexpr const char* kPosterColumns = "横向页数(&C):";
inline constexpr const char* kPosterRows = "纵向页数(&R):";
inline constexpr const char* kPosterNote = "迷宫放大铺满所有页面。相邻页面重叠 10 毫米，页边的裁切标记指出保留的部分。";
inline constexpr const char* kPosterLabel = "第 %1 行，第 %2 列";

// Walking the maze (迷宫 > 走迷宫): the status bar while playing, with the
// steps and the time, and the message at the exit with the time, the steps
// and the shortest path's length in steps.
inline constexpr const char* kPlayStatus = "走迷宫：%1 步，用时 %2（按 Esc 键结束）";
inline constexpr const char* kPlayFinished = "你走到了出口！\n用时 %1，走了 %2 步。\n最短的路是 %3 步，经过 %4 个单元格。";
inline constexpr const char* kPlayFinishedNoShortest = "你走到了出口！\n用时 %1，走了 %2 步。";

// The export dialog. Its file types are the formats' own, in
// formats::kOutputFormats, shown through Text as these are.
inline constexpr const char* kExportTitle = "导出";
inline constexpr const char* kPngFilter = formats::InfoOf(formats::Format::Png).filter;
inline constexpr const char* kPngWithSolutionFilter = formats::InfoOf(formats::Format::Png).filterWithSolution;
inline constexpr const char* kSvgFilter = formats::InfoOf(formats::Format::Svg).filter;
inline constexpr const char* kSvgWithSolutionFilter = formats::InfoOf(formats::Format::Svg).filterWithSolution;
inline constexpr const char* kPdfFilter = formats::InfoOf(formats::Format::Pdf).filter;
inline constexpr const char* kPdfWithSolutionFilter = formats::InfoOf(formats::Format::Pdf).filterWithSolution;

} // namespace res::texts
