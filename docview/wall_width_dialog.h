#pragma once

#include "docview/number_dialog.h"

// The small dialog of 墙厚: the width of the next maze's walls in pixels.
class CWallWidthDlg : public CNumberDlg {
public:
    explicit CWallWidthDlg(int width, QWidget* parent = nullptr);

    int width() const { return value(); }
    QSpinBox* widthBox() const { return valueBox(); }
};
