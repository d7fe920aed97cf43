/*
 * Gives fixed 16-bit numbers to the framework's commands, preview buttons and status bar
 * indicators. Menus, keys, tool bars, prompts and handler tables all refer to a command by this
 * number, so two commands must not share one. Zero is set apart: the tool bar code reads it as a
 * separator.
 */
#pragma once

#include "platform/framework/command_target.h"

namespace platform {

// The framework's standard command numbers.
inline constexpr CommandId kIdFileNew = 57600;
// The numbers have gaps: 57602 and 57605 are not assigned here, so a handler range from open to
// save as would take them in too.
inline constexpr CommandId kIdFileOpen = 57601;
inline constexpr CommandId kIdFileSave = 57603;
inline constexpr CommandId kIdFileSaveAs = 57604;
inline constexpr CommandId kIdFilePrintSetup = 57606;
inline constexpr CommandId kIdFilePrint = 57607;
inline constexpr CommandId kIdFilePrintDirect = 57608;
inline constexpr CommandId kIdFilePrintPreview = 57609;
inline constexpr CommandId kIdFileMruFirst = 57616;
// Both ends belong to the range, which gives 16 numbers.
inline constexpr CommandId kIdFileMruLast = 57631;
inline constexpr CommandId kIdEditCopy = 57634;
inline constexpr CommandId kIdEditCut = 57635;
inline constexpr CommandId kIdEditPaste = 57637;
inline constexpr CommandId kIdEditUndo = 57643;
inline constexpr CommandId kIdAppAbout = 57664;
inline constexpr CommandId kIdAppExit = 57665;
inline constexpr CommandId kIdNextPane = 57680;
inline constexpr CommandId kIdPrevPane = 57681;
inline constexpr CommandId kIdViewToolBar = 59392;
inline constexpr CommandId kIdViewStatusBar = 59393;
inline constexpr CommandId kIdViewMenuBar = 59398;
// The window numbers of user-defined tool bars, which show and hide them.
inline constexpr CommandId kIdUserToolBarFirst = 59432;
// Included in the range, which leaves room for ten bars, 59432 to 59441.
inline constexpr CommandId kIdUserToolBarLast = 59441;

// The print preview bar's commands.
inline constexpr CommandId kIdPreviewClose = 58112;
inline constexpr CommandId kIdPreviewNumPage = 58113;
inline constexpr CommandId kIdPreviewNext = 58114;
inline constexpr CommandId kIdPreviewPrev = 58115;
inline constexpr CommandId kIdPreviewPrint = 58116;
inline constexpr CommandId kIdPreviewZoomIn = 58117;
inline constexpr CommandId kIdPreviewZoomOut = 58118;
inline constexpr CommandId kIdPreviewSavePdf = 58119;

// Status bar indicators.
inline constexpr CommandId kIdSeparator = 0;
inline constexpr CommandId kIdIndicatorCaps = 59137;
inline constexpr CommandId kIdIndicatorNum = 59138;
inline constexpr CommandId kIdIndicatorScrl = 59139;

} // namespace platform
