#pragma once

#include <QDialog>

class QSpinBox;

// The small dialog of 墙厚: the width of the next maze's walls in pixels.
class CWallWidthDlg : public QDialog {
public:
    explicit CWallWidthDlg(int width, QWidget* parent = nullptr);

    int width() const;
    QSpinBox* widthBox() const { return width_; }

private:
    QSpinBox* width_;
};
