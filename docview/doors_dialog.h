#pragma once

#include <functional>
#include <optional>

#include "docview/doors_dialog_base.h"
#include "maze/door.h"

class QComboBox;
class QSpinBox;

// The small dialog of 入口和出口: for the entrance and the exit, a side of
// the outer wall (or none) and the column or row on it, limited to the
// grid's border cells.
class CDoorsDlg : public DoorsDialogBase {
public:
    CDoorsDlg(const maze::Doors& doors, std::int32_t cols, std::int32_t rows, QWidget* parent = nullptr);

    // The doors as the dialog shows them now.
    maze::Doors doors() const;

    docview::ChosenDoors Chosen(docview::ChosenDoors chosen) const override;

    QComboBox* sideBox(int which) const { return sides_[which]; }
    QSpinBox* indexBox(int which) const { return indices_[which]; }

private:
    void AddRow(int which, const QString& label);
    void LimitIndex(int which);
    void ShowDoors(const maze::Doors& doors);
    bool SameDoorTwice() const override;
    void ShowChosen(const docview::ChosenDoors& chosen) override { ShowDoors(chosen.square); }

    std::int32_t cols_;
    std::int32_t rows_;
    QComboBox* sides_[2] = {};
    QSpinBox* indices_[2] = {};
};
