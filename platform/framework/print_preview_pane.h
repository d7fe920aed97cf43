#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/framework/command_target.h"
#include "platform/pages/page_source.h"

class QLabel;
class QToolBar;

namespace platform {

class PagePreview;

// Print preview of a document of pages, under a bar of its own with the
// preview commands (58112 to 58119), each labelled with its prompt
// string's tooltip part and prompting with its first part, and the number
// of the page in sight. It opens with the page fitted; zooming in doubles
// the scale and zooming out halves it, back to the fitted page, keeping the
// middle of the part of the page in sight in the middle. Esc and Alt+C
// close it. The pages are painted away from the window's thread.
class PrintPreviewPane : public QWidget {
public:
    using StringLookup = std::function<QString(unsigned id)>;

    PrintPreviewPane(std::shared_ptr<const PageSource> pages, const StringLookup& strings, QWidget* parent = nullptr);

    // Called by the close command; the host ends the preview.
    std::function<void()> onClose;
    // Called by the print command, after which the host ends the preview.
    std::function<void()> onPrint;
    // Called by the save as PDF command; the preview stays.
    std::function<void()> onSavePdf;

    QToolBar* bar() const { return bar_; }
    PagePreview* preview() const { return preview_; }
    // The page number as the bar shows it.
    QString PageNumberText() const;
    // Runs one of the preview commands; false for another number.
    bool RunCommand(CommandId id);

private:
    void AddCommand(CommandId id, const StringLookup& strings);
    void UpdateButtons();
    void Zoom(qreal by);
    int NextPage(int step) const;

    QToolBar* bar_;
    PagePreview* preview_;
    QLabel* pageNumber_;
    qreal fittedZoom_ = 1;  // the scale of the fitted page when zooming began
    std::optional<QPointF> zoomAnchor_;  // the point the last zoom kept in the middle
};

} // namespace platform
