#pragma once

#include <QDialog>

class QTabWidget;

namespace platform {

class FrameCustomization;

// The customize dialog: pages for commands, tool bars, keys, menus and
// options. Modeless; it deletes itself when closed. While it is open,
// buttons can be dragged on and off the tool bars without Alt.
class CustomizeDialog : public QDialog {
public:
    CustomizeDialog(FrameCustomization& customization, QWidget* parent);
    ~CustomizeDialog() override;

    QTabWidget* Pages() const { return pages_; }
    // The page whose tab reads `title`, or null.
    QWidget* Page(const QString& title) const;

private:
    QTabWidget* pages_;
};

} // namespace platform
