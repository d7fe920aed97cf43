#pragma once

#include <QDialog>
#include <memory>

#include "platform/framework/focus_return.h"

class QTabWidget;

namespace platform {

class FrameCustomization;

// The customize dialog: pages for commands, tool bars, keys, menus and
// options. Modeless; it deletes itself when closed, giving the focus back
// to its parent window. While it is open, buttons can be dragged on and off
// the tool bars without Alt.
class CustomizeDialog : public QDialog {
public:
    CustomizeDialog(FrameCustomization& customization, QWidget* parent);
    ~CustomizeDialog() override;

    QTabWidget* Pages() const { return pages_; }
    // The page whose tab reads `title`, or null.
    QWidget* Page(const QString& title) const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<FocusReturn> focusReturn_;  // until the dialog hides
    QTabWidget* pages_;
};

} // namespace platform
