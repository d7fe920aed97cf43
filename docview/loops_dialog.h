#pragma once

#include <QDialog>

class QSpinBox;

// The small dialog of 回路: the share of dead ends the next maze opens, in
// percent.
class CLoopsDlg : public QDialog {
public:
    explicit CLoopsDlg(int percent, QWidget* parent = nullptr);

    int percent() const;
    QSpinBox* percentBox() const { return percent_; }

private:
    QSpinBox* percent_;
};
