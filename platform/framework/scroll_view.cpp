/*
 * Shows a window onto a larger area by reading the scroll bars' values and shifting the painter's
 * origin before OnDraw. The area's size and the viewport's size together set the bar ranges, so a
 * change of either ends in UpdateScrollBars. Scrolling repaints the whole viewport. The view
 * enters itself in its document's views and takes itself out when it is destroyed or given another
 * document.
 */
#include "platform/framework/scroll_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/framework/document.h"

namespace platform {
namespace {

int OrDefault(int value, int fallback) { return value > 0 ? value : fallback; }

} // namespace

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

ScrollView::~ScrollView() {
    if (document_ != nullptr) document_->RemoveView(this);
}

void ScrollView::SetDocument(Document* document) {
    if (document_ != nullptr) document_->RemoveView(this);
    document_ = document;
    if (document_ != nullptr) document_->AddView(this);
}

void ScrollView::SetScrollSizes(QSize total, QSize page, QSize line) {
    total_ = total;
    page_ = QSize(OrDefault(page.width(), total.width() / 10), OrDefault(page.height(), total.height() / 10));
    // The line default derives from the page, so the page comes first: a total width of 1000 with
    // neither given makes a page of 100 and a line of 10.
    line_ = QSize(OrDefault(line.width(), page_.width() / 10), OrDefault(line.height(), page_.height() / 10));
    UpdateScrollBars();
    viewport()->update();
}

QPoint ScrollView::GetDeviceScrollPosition() const {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (!centred_) return scrolled;
    const QSize room = viewport()->size() - total_;
    // An area 200 wide in a viewport of 500 leaves 300, so the position is -150 and painting
    // starts at 150.
    return scrolled - QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

void ScrollView::SetCentredWhenSmaller(bool centred) {
    if (centred_ == centred) return;
    centred_ = centred;
    viewport()->update();
}

void ScrollView::OnInitialUpdate() { viewport()->update(); }

void ScrollView::UpdateScrollBars() {
    const QSize visible = viewport()->size();
    QScrollBar* across = horizontalScrollBar();
    // An area that fits gets the range 0 to 0, which hides the bar.
    across->setRange(0, std::max(0, total_.width() - visible.width()));
    across->setPageStep(page_.width());
    across->setSingleStep(line_.width());
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, total_.height() - visible.height()));
    down->setPageStep(page_.height());
    down->setSingleStep(line_.height());
}

void ScrollView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const QPoint position = GetDeviceScrollPosition();
    painter.translate(-position.x(), -position.y());
    OnDraw(painter);
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ScrollView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

} // namespace platform
