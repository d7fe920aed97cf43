#pragma once

#include "docview/number_dialog.h"

// The small dialog of 回路: the share of dead ends the next maze opens, in
// percent.
class CLoopsDlg : public CNumberDlg {
public:
    explicit CLoopsDlg(int percent, QWidget* parent = nullptr);

    int percent() const { return value(); }
    QSpinBox* percentBox() const { return valueBox(); }
};
