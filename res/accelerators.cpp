/*
 * Holds the main window's keyboard shortcuts as pairs of key combination and command, and hands
 * them out under the same resource number as the main menu.
 */
#include "res/accelerators.h"

#include "res/resource_ids.h"

namespace res {
namespace {

using platform::AcceleratorEntry;

// One command may have several keys: copy answers to Ctrl+C and Ctrl+Insert, zooming in to Ctrl++
// and Ctrl+=. The menus show some of these keys as plain text after a tab, so a key changed here
// has to be changed in that text too.
constexpr AcceleratorEntry kMainAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, platform::kIdFileNew},
    {Qt::CTRL | Qt::Key_O, platform::kIdFileOpen},
    {Qt::CTRL | Qt::Key_S, platform::kIdFileSave},
    {Qt::CTRL | Qt::Key_P, platform::kIdFilePrint},
    {Qt::CTRL | Qt::Key_Z, platform::kIdEditUndo},
    {Qt::CTRL | Qt::Key_X, platform::kIdEditCut},
    {Qt::CTRL | Qt::Key_C, platform::kIdEditCopy},
    {Qt::CTRL | Qt::Key_V, platform::kIdEditPaste},
    {Qt::ALT | Qt::Key_Backspace, platform::kIdEditUndo},
    {Qt::SHIFT | Qt::Key_Delete, platform::kIdEditCut},
    {Qt::CTRL | Qt::Key_Insert, platform::kIdEditCopy},
    {Qt::SHIFT | Qt::Key_Insert, platform::kIdEditPaste},
    {QKeyCombination(Qt::Key_F6), platform::kIdNextPane},
    {QKeyCombination(Qt::Key_F5), kIdMazePlay},
    {Qt::SHIFT | Qt::Key_F6, platform::kIdPrevPane},
    {Qt::CTRL | Qt::Key_Plus, kIdViewZoomIn},
    {Qt::CTRL | Qt::Key_Equal, kIdViewZoomIn},
    {Qt::CTRL | Qt::Key_Minus, kIdViewZoomOut},
    {Qt::CTRL | Qt::Key_1, kIdViewZoomActual},
    {Qt::CTRL | Qt::Key_0, kIdViewZoomFit},
};

} // namespace

platform::AcceleratorTable MainAccelerators() { return {kIdrMainFrame, kMainAccelerators}; }

} // namespace res
