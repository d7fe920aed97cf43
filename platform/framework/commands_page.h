#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace platform {

class FrameCustomization;

// The commands by the menu they are in; a command dragged from the list onto
// a tool bar becomes a button there.
class CommandsPage : public QWidget {
public:
    explicit CommandsPage(FrameCustomization& customization);

    QListWidget* Categories() const { return categories_; }
    QListWidget* Commands() const { return commands_; }

private:
    void ShowCategory();

    FrameCustomization& customization_;
    QListWidget* categories_;
    QListWidget* commands_;
    QLabel* description_;
};

} // namespace platform
