#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Gives the focus back when a dialog or question ends: the window it was
// asked over is activated again and the widget that had the focus there
// (in the main window, the view) gets it back. Without a window manager
// nothing else activates a window; with one, a question asked from within
// another dialog, such as Save As's overwrite question, can leave no window
// active. Lives until the dialog ends.
class FocusReturn {
public:
    // `parent` is the dialog's parent; null means the active window.
    explicit FocusReturn(QWidget* parent);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace platform
