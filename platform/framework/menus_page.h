#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;

namespace platform {

class FrameCustomization;

// The application menu and the context menus: the commands of the chosen
// menu, each of which can be taken out of it, and a reset that puts them
// all back.
class MenusPage : public QWidget {
public:
    explicit MenusPage(FrameCustomization& customization);

    QComboBox* Menus() const { return menus_; }
    QListWidget* Items() const { return items_; }

    void RemoveItem();
    void ResetMenu();

private:
    QString MenuName() const;
    void FillItems();

    FrameCustomization& customization_;
    QComboBox* menus_;
    QListWidget* items_;
};

} // namespace platform
