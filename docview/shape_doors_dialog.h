#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "docview/chosen_doors.h"
#include "docview/doors_dialog_base.h"

class QComboBox;
class QSpinBox;

// The dialog of 入口和出口 for a maze of any shape: for the entrance and the
// exit, none, an outer side by its number (from 1, clockwise from the top
// left, as people count; halvek-cli's outer:INDEX counts from 0) or, on a
// shape with one, the centre.
class CShapeDoorsDlg : public DoorsDialogBase {
public:
    CShapeDoorsDlg(const docview::ShapeDoors& doors, std::int64_t outerSides, bool hasCentre, QWidget* parent = nullptr);

    // The doors as the dialog shows them now.
    docview::ShapeDoors doors() const;

    docview::ChosenDoors Chosen(docview::ChosenDoors chosen) const override;

    // The places of a row's list: none, an outer side, the centre.
    enum Place { kNone = 0, kOuter = 1, kCentre = 2 };
    QComboBox* placeBox(int which) const { return places_[which]; }
    QSpinBox* indexBox(int which) const { return indices_[which]; }

private:
    void AddRow(int which, const QString& label);
    void ShowDoors(const docview::ShapeDoors& doors);
    bool SameDoorTwice() const override;
    void ShowChosen(const docview::ChosenDoors& chosen) override { ShowDoors(chosen.shaped); }

    std::int64_t outerSides_;
    bool hasCentre_;
    QComboBox* places_[2] = {};
    QSpinBox* indices_[2] = {};
};
