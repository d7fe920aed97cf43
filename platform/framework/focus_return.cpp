/*
 * Records a window and its focused widget on construction; on destruction it activates the window
 * and refocuses the widget, if they still exist and are visible.
 */
#include "platform/framework/focus_return.h"

#include <QApplication>

namespace platform {

FocusReturn::FocusReturn(QWidget* parent)
    : window_(parent != nullptr ? parent->window() : QApplication::activeWindow()) {
    if (window_ == nullptr) return;
    QWidget* focus = QApplication::focusWidget();
    // When the focus is in another window, the widget this window itself remembers is used.
    focus_ = focus != nullptr && focus->window() == window_ ? focus : window_->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (window_ == nullptr || !window_->isVisible()) return;
    window_->activateWindow();
    if (focus_ != nullptr && focus_->window() == window_ && focus_->isVisible()) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace platform
