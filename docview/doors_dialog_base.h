#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "docview/chosen_doors.h"

class QFormLayout;
class QLabel;
class QPushButton;

// What the two dialogs of 入口和出口 (the square grid's and any shape's)
// share: 最难（最长路径）, a choice that every new maze follows until the
// user picks doors of their own, and the refusal of one place given as
// both the entrance and the exit.
class DoorsDialogBase : public QDialog {
public:
    // Offers 最难（最长路径）, which shows the doors `find` gives and
    // chooses 最难 (nothing when they could not be found, which leaves the
    // dialog as it was).
    void SetHardestDoors(std::function<std::optional<docview::ChosenDoors>()> find);
    // Whether 最难 is chosen: the doors shown then follow each new maze.
    bool hardestChosen() const { return hardestChosen_; }
    void SetHardestChosen(bool chosen);
    QPushButton* hardestButton() const { return hardest_; }

    // `chosen` with the doors of the dialog's kind of maze as it shows them
    // now, the rest kept.
    virtual docview::ChosenDoors Chosen(docview::ChosenDoors chosen) const = 0;

    // Refuses the same place twice, saying so, and keeps the dialog open.
    void accept() override;

protected:
    explicit DoorsDialogBase(QWidget* parent);
    // The 最难 button and its note, then 确定 and 取消.
    void AddButtons(QFormLayout* form);
    // A change the user makes in `box` picks doors of their own.
    template <class Box, class Signal>
    void WatchChoice(Box* box, Signal changed) {
        connect(box, changed, this, [this] {
            if (!showingFound_ && hardestChosen_) SetHardestChosen(false);
        });
    }
    virtual bool SameDoorTwice() const = 0;
    // Shows the doors of the dialog's kind of maze in `chosen`.
    virtual void ShowChosen(const docview::ChosenDoors& chosen) = 0;

private:
    QPushButton* hardest_ = nullptr;
    QLabel* hardestNote_ = nullptr;
    std::function<std::optional<docview::ChosenDoors>()> findHardest_;
    bool hardestChosen_ = false;
    bool showingFound_ = false;
};
