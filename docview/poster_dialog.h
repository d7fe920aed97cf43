#pragma once

#include <QDialog>

class QSpinBox;

// The small dialog of 文件 > 海报: how many pages across and down the
// maze is printed on.
class CPosterDlg : public QDialog {
public:
    CPosterDlg(int columns, int rows, QWidget* parent = nullptr);

    int columns() const;
    int rows() const;
    QSpinBox* columnsBox() const { return columns_; }
    QSpinBox* rowsBox() const { return rows_; }

private:
    QSpinBox* columns_;
    QSpinBox* rows_;
};
