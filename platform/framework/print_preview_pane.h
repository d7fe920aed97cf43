#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/framework/command_target.h"

class QGraphicsView;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

namespace platform {

class ScrollView;

// Print preview of one view: the pages as PrintOnePage makes them, under a
// bar of its own with the preview commands (58112 to 58118), each labelled
// with its prompt string's tooltip part and prompting with its first part.
// It opens with the page fitted; zooming in doubles the scale and zooming
// out halves it, back to the fitted page, keeping the middle of the part of
// the page in sight in the middle. Esc and Alt+C close it.
class PrintPreviewPane : public QWidget {
public:
    using StringLookup = std::function<QString(unsigned id)>;

    PrintPreviewPane(ScrollView& view, QPrinter& printer, const StringLookup& strings, QWidget* parent = nullptr);

    // Called by the close command; the host ends the preview.
    std::function<void()> onClose;
    // Called by the print command, after which the host ends the preview.
    std::function<void()> onPrint;

    QToolBar* bar() const { return bar_; }
    QPrintPreviewWidget* preview() const { return preview_; }
    // Runs one of the preview commands; false for another number.
    bool RunCommand(CommandId id);

private:
    void AddCommand(CommandId id, const StringLookup& strings);
    void UpdateButtons();
    void Zoom(qreal by);
    bool Fitted() const;
    // The view that shows the pages, inside Qt's preview; null if Qt's
    // preview ever stops being made of one.
    QGraphicsView* Pages() const;
    // The middle of the part of the pages in sight, in the pages' scene;
    // nothing when none is.
    std::optional<QPointF> VisiblePageCentre() const;

    ScrollView& view_;
    QToolBar* bar_;
    QPrintPreviewWidget* preview_;
    qreal fittedZoom_ = 1;  // the scale of the fitted page when zooming began
    std::optional<QPointF> zoomAnchor_;  // the point the last zoom kept in the middle
};

} // namespace platform
