#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace platform {

class CustomizableToolBar;
class FrameCustomization;

// The frame's tool bars: show or hide each, make, rename and delete user
// tool bars, reset a bar's buttons, and choose a button's image among the
// user-defined ones.
class ToolBarsPage : public QWidget {
public:
    explicit ToolBarsPage(FrameCustomization& customization);

    QListWidget* Bars() const { return bars_; }
    QListWidget* Buttons() const { return buttons_; }
    QListWidget* UserImages() const { return images_; }
    CustomizableToolBar* CurrentBar() const;

    // Asks for a name and makes a user tool bar; says so when no more can be.
    void NewToolBar();
    void RenameToolBar();
    void DeleteToolBar();
    void ResetToolBar();
    // Gives the chosen button the chosen user image, or its own for -1.
    void SetButtonImage(int userImage);

private:
    QGroupBox* MakeAppearanceGroup();
    CustomizableToolBar* BarOf(const QListWidgetItem* item) const;
    void FillBars();
    void FillButtons();
    void UpdateButtons();
    void Watch(CustomizableToolBar* bar);

    FrameCustomization& customization_;
    QListWidget* bars_;
    QListWidget* buttons_;
    QListWidget* images_;
    QPushButton* rename_;
    QPushButton* delete_;
    QPushButton* reset_;
    QList<QPointer<CustomizableToolBar>> watched_;
};

} // namespace platform
