/*
 * Configures the general number dialog for a percentage, with bounds of 0 and 100.
 */
#include "docview/loops_dialog.h"

#include "res/window_texts.h"

CLoopsDlg::CLoopsDlg(int percent, QWidget* parent)
    : CNumberDlg({res::texts::kLoopsTitle, res::texts::kLoopsShare, res::texts::kLoopsSuffix, res::texts::kLoopsNote},
                 0, 100, percent, parent) {}
