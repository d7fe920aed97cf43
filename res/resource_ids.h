#pragma once

#include "platform/framework/command_ids.h"

// The system's own resource and command numbers; the framework's standard
// numbers are in platform/framework/command_ids.h.
namespace res {

using platform::CommandId;

inline constexpr int kIdrMainFrame = 128;      // menu, accelerators, tool bar, icon, document string
inline constexpr int kIdrToolBar256 = 129;     // the high-colour tool bar
inline constexpr int kIdrPopupEdit = 119;      // the edit context menu
inline constexpr int kIddAboutBox = 100;
inline constexpr int kIddSetup = 313;

inline constexpr CommandId kIdViewCustomize = 126;
inline constexpr CommandId kIdViewAppLookWin2000 = 210;
inline constexpr CommandId kIdViewAppLookOffXp = 211;
inline constexpr CommandId kIdViewAppLookWinXp = 212;
inline constexpr CommandId kIdViewAppLookOff2003 = 213;
inline constexpr CommandId kIdViewAppLookVs2005 = 214;
inline constexpr CommandId kIdViewAppLookOff2007Blue = 215;
inline constexpr CommandId kIdViewAppLookOff2007Black = 216;
inline constexpr CommandId kIdViewAppLookOff2007Silver = 217;
inline constexpr CommandId kIdViewAppLookOff2007Aqua = 218;

// The maze menu.
inline constexpr CommandId kIdMazeDoors = 32771;
inline constexpr CommandId kIdMazeSolution = 32772;
inline constexpr CommandId kIdMazeExport = 32773;
// 迷宫 > 算法: one command for each way of carving, in the order of
// maze::Algorithm (first the recursive backtracker, last recursive division).
inline constexpr CommandId kIdMazeAlgorithmFirst = 32774;
inline constexpr CommandId kIdMazeAlgorithmLast = 32784;
inline constexpr CommandId kIdMazeLoops = 32785;
inline constexpr CommandId kIdMazeStatistics = 32786;
// 视图 > 语言: the language of the window from the next start, in the order
// of res::Language.
inline constexpr CommandId kIdViewLanguageChinese = 32787;
inline constexpr CommandId kIdViewLanguageEnglish = 32788;
// 迷宫 > 形状: one radio item for each shape, in the order of
// shape::ShapeKind (first the rectangle, last the circle), then the two
// outlines the chosen shape's grid is cut to.
inline constexpr CommandId kIdMazeShapeFirst = 32789;
inline constexpr CommandId kIdMazeShapeLast = 32792;
inline constexpr CommandId kIdMazeMaskPicture = 32793;
inline constexpr CommandId kIdMazeMaskText = 32794;
inline constexpr CommandId kIdMazeWallWidth = 32795;
// 迷宫 > 练习册 and 海报: many mazes as a book of pages, one maze across
// many pages.
inline constexpr CommandId kIdMazeBook = 32796;
inline constexpr CommandId kIdMazePoster = 32797;
// 视图 > 缩放, and 视图 > 概览.
inline constexpr CommandId kIdViewZoomIn = 32798;
inline constexpr CommandId kIdViewZoomOut = 32799;
inline constexpr CommandId kIdViewZoomActual = 32800;
inline constexpr CommandId kIdViewZoomFit = 32801;
inline constexpr CommandId kIdViewOverview = 32802;
// 迷宫 > 走迷宫: playing the maze shown.
inline constexpr CommandId kIdMazePlay = 32803;

// Strings.
inline constexpr unsigned kIdsToolbarStandard = 124;
inline constexpr unsigned kIdsToolbarCustomize = 125;
inline constexpr unsigned kIdsEditMenu = 306;  // the edit context menu's name
inline constexpr unsigned kIdsAppTitle = 57344;
inline constexpr unsigned kIdsIdleMessage = 57345;

// Controls of the parameters dialog.
inline constexpr int kIdcEditWidth = 1006;
inline constexpr int kIdcEditHeight = 1007;
inline constexpr int kIdcEditCols = 1008;
inline constexpr int kIdcEditRows = 1009;

} // namespace res
