/*
 * Hands the shared number dialog the wall-width texts, the bounds 1 and docview::kMaxWallWidth,
 * and the caller's width.
 */
#include "docview/wall_width_dialog.h"

#include "docview/shape_choice.h"
#include "res/window_texts.h"

CWallWidthDlg::CWallWidthDlg(int width, QWidget* parent)
    : CNumberDlg({res::texts::kWallWidthTitle, res::texts::kWallWidthLabel, res::texts::kWallWidthSuffix,
                  res::texts::kWallWidthNote},
                 1, docview::kMaxWallWidth, width, parent) {}
