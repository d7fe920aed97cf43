#include "platform/framework/print_preview_pane.h"

#include <QAction>

#include <algorithm>
#include <QGraphicsView>
#include <QLineF>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/framework/command_ids.h"
#include "platform/framework/print_job.h"
#include "platform/framework/prompt_string.h"

namespace platform {

namespace {

// Sixteen times the printed size is as close as the preview goes.
constexpr qreal kMaxZoom = 16;
// How far from where it was put the kept point may be found, in pixels,
// and still count as not scrolled away from.
constexpr qreal kAnchorSlackPixels = 2;

} // namespace

PrintPreviewPane::PrintPreviewPane(ScrollView& view, QPrinter& printer, const StringLookup& strings, QWidget* parent)
    : QWidget(parent), view_(view), bar_(new QToolBar(this)), preview_(new QPrintPreviewWidget(&printer, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(preview_, 1);
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (CommandId id = kIdPreviewClose; id <= kIdPreviewZoomOut; ++id) AddCommand(id, strings);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        PrintOnePage(view_, *target);
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewPane::UpdateButtons);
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
    case kIdPreviewNumPage:
        preview_->setViewMode(preview_->viewMode() == QPrintPreviewWidget::SinglePageView
                                  ? QPrintPreviewWidget::FacingPagesView
                                  : QPrintPreviewWidget::SinglePageView);
        return true;
    case kIdPreviewNext: preview_->setCurrentPage(preview_->currentPage() + 1); return true;
    case kIdPreviewPrev: preview_->setCurrentPage(preview_->currentPage() - 1); return true;
    case kIdPreviewZoomIn: Zoom(2); return true;
    case kIdPreviewZoomOut: Zoom(0.5); return true;
    default: return false;
    }
}

bool PrintPreviewPane::Fitted() const { return preview_->zoomMode() == QPrintPreviewWidget::FitInView; }

// Steps like a document viewer's: from the fitted page, doubling up to
// kMaxZoom and halving back down to the fitted page. Qt's own zoom scales
// about the page's middle; the point the user was looking at stays in the
// middle of the view instead.
void PrintPreviewPane::Zoom(qreal by) {
    if (Fitted()) fittedZoom_ = preview_->zoomFactor();
    std::optional<QPointF> looked = VisiblePageCentre();
    // Scroll positions are whole pixels: without scrolling in between, the
    // point kept last time is kept again, so that steps do not drift.
    if (looked && zoomAnchor_ &&
        QLineF(*looked, *zoomAnchor_).length() * Pages()->transform().m11() <= kAnchorSlackPixels)
        looked = zoomAnchor_;
    zoomAnchor_.reset();
    const qreal next = preview_->zoomFactor() * by;
    if (next <= fittedZoom_ * 1.001) {
        preview_->fitInView();
    } else {
        preview_->setZoomFactor(std::min(next, kMaxZoom));
        if (looked) Pages()->centerOn(*looked);
        zoomAnchor_ = looked;
    }
    UpdateButtons();
}

QGraphicsView* PrintPreviewPane::Pages() const { return preview_->findChild<QGraphicsView*>(); }

std::optional<QPointF> PrintPreviewPane::VisiblePageCentre() const {
    const QGraphicsView* pages = Pages();
    if (pages == nullptr) return std::nullopt;
    const QRectF seen = pages->mapToScene(pages->viewport()->rect()).boundingRect() & pages->sceneRect();
    if (seen.isEmpty()) return std::nullopt;
    return seen.center();
}

void PrintPreviewPane::UpdateButtons() {
    for (QAction* action : bar_->actions()) {
        const auto id = static_cast<CommandId>(action->data().toUInt());
        if (id == kIdPreviewNext) action->setEnabled(preview_->currentPage() < preview_->pageCount());
        if (id == kIdPreviewPrev) action->setEnabled(preview_->currentPage() > 1);
        if (id == kIdPreviewZoomIn) action->setEnabled(preview_->zoomFactor() * 2 <= kMaxZoom * 1.001 || Fitted());
        if (id == kIdPreviewZoomOut) action->setEnabled(!Fitted());
    }
}

} // namespace platform
