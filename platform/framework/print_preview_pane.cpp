#include "platform/framework/print_preview_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineF>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/page_preview.h"
#include "platform/framework/prompt_string.h"

namespace platform {

namespace {

// Sixteen times the printed size is as close as the preview goes.
constexpr qreal kMaxZoom = 16;
// How far from where it was put the kept point may be found, in pixels,
// and still count as not scrolled away from.
constexpr qreal kAnchorSlackPixels = 2;

} // namespace

PrintPreviewPane::PrintPreviewPane(std::shared_ptr<const PageSource> pages, const StringLookup& strings,
                                   QWidget* parent)
    : QWidget(parent), bar_(new QToolBar(this)), preview_(new PagePreview(std::move(pages), this)),
      pageNumber_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(preview_, 1);
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (CommandId id = kIdPreviewClose; id <= kIdPreviewSavePdf; ++id) AddCommand(id, strings);
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    bar_->addWidget(pageNumber_);
    preview_->onChanged = [this] { UpdateButtons(); };
    preview_->fitInView();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_C)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { RunCommand(kIdPreviewClose); });
    }
    UpdateButtons();
}

void PrintPreviewPane::AddCommand(CommandId id, const StringLookup& strings) {
    const PromptString text = SplitPromptString(strings(id));
    auto* action = bar_->addAction(text.tooltip);
    action->setData(id);
    action->setStatusTip(text.prompt);
    action->setToolTip(QString(text.tooltip).remove(QLatin1Char('&')));
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
}

bool PrintPreviewPane::RunCommand(CommandId id) {
    switch (id) {
    case kIdPreviewClose: if (onClose) onClose(); return true;
    case kIdPreviewPrint: if (onPrint) onPrint(); return true;
    case kIdPreviewSavePdf: if (onSavePdf) onSavePdf(); return true;
    case kIdPreviewNumPage:
        preview_->setMode(preview_->mode() == PagePreview::Mode::Single ? PagePreview::Mode::Facing
                                                                        : PagePreview::Mode::Single);
        return true;
    case kIdPreviewNext: preview_->setCurrentPage(NextPage(+1)); return true;
    case kIdPreviewPrev: preview_->setCurrentPage(NextPage(-1)); return true;
    case kIdPreviewZoomIn: Zoom(2); return true;
    case kIdPreviewZoomOut: Zoom(0.5); return true;
    default: return false;
    }
}

// The first page of the next or the previous row: two pages a step when
// they show side by side.
int PrintPreviewPane::NextPage(int step) const {
    const int perRow = preview_->mode() == PagePreview::Mode::Facing ? 2 : 1;
    const int rowStart = (preview_->currentPage() - 1) / perRow * perRow + 1;
    return std::clamp(rowStart + step * perRow, 1, preview_->pageCount());
}

// Steps like a document viewer's: from the fitted page, doubling up to
// kMaxZoom and halving back down to the fitted page, the point the user was
// looking at staying in the middle of the view.
void PrintPreviewPane::Zoom(qreal by) {
    if (preview_->fitted()) fittedZoom_ = preview_->zoomFactor();
    std::optional<QPointF> looked = preview_->VisibleCentre();
    // Scroll positions are whole pixels: without scrolling in between, the
    // point kept last time is kept again, so that steps do not drift.
    if (looked && zoomAnchor_ &&
        QLineF(*looked, *zoomAnchor_).length() * preview_->PixelsPerPoint() <= kAnchorSlackPixels)
        looked = zoomAnchor_;
    zoomAnchor_.reset();
    const qreal next = preview_->zoomFactor() * by;
    if (next <= fittedZoom_ * 1.001) {
        preview_->fitInView();
    } else {
        preview_->setZoomFactor(std::min(next, kMaxZoom));
        if (looked) preview_->CenterOn(*looked);
        zoomAnchor_ = looked;
    }
    UpdateButtons();
}

QString PrintPreviewPane::PageNumberText() const {
    return strings::Text(strings::kPreviewPageNumber).arg(preview_->currentPage()).arg(preview_->pageCount());
}

void PrintPreviewPane::UpdateButtons() {
    const int current = preview_->currentPage();
    const int perRow = preview_->mode() == PagePreview::Mode::Facing ? 2 : 1;
    const int rowStart = (current - 1) / perRow * perRow + 1;
    for (QAction* action : bar_->actions()) {
        const auto id = static_cast<CommandId>(action->data().toUInt());
        if (id == kIdPreviewNext) action->setEnabled(rowStart + perRow <= preview_->pageCount());
        if (id == kIdPreviewPrev) action->setEnabled(rowStart > 1);
        if (id == kIdPreviewZoomIn)
            action->setEnabled(preview_->zoomFactor() * 2 <= kMaxZoom * 1.001 || preview_->fitted());
        if (id == kIdPreviewZoomOut) action->setEnabled(!preview_->fitted());
        if (id == kIdPreviewSavePdf || id == kIdPreviewPrint) action->setEnabled(preview_->pageCount() > 0);
    }
    pageNumber_->setText(PageNumberText());
}

} // namespace platform
