/*
 * Paints a reduced picture centred in the pane, frames the part the view shows, and turns left
 * presses and drags into moves of the view, all through the callbacks in source_. paintEvent
 * records the picture's place in imageRect_, and MoveTo converts mouse positions by it.
 */
#include "frame/overview_pane.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kBorder = 4;  // room round the picture, so the frame shows at its edges

} // namespace

OverviewPane::OverviewPane(QWidget* parent) : QWidget(parent) {
    setMinimumSize(80, 60);
    setCursor(Qt::PointingHandCursor);
}

void OverviewPane::SetSource(Source source) {
    source_ = std::move(source);
    update();
}

void OverviewPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Cleared before the early returns, so that without a picture MoveTo ignores presses instead
    // of using an old place.
    imageRect_ = {};
    const QSize room = size() - QSize(2 * kBorder, 2 * kBorder);
    if (!source_.image || room.isEmpty()) return;
    const QImage image = source_.image(room);
    if (image.isNull()) return;
    // A 200 x 160 pane leaves room for 192 x 152; an image 100 wide then starts at x = 4 + 46 =
    // 50.
    imageRect_ = QRect(QPoint(kBorder + (room.width() - image.width()) / 2, kBorder + (room.height() - image.height()) / 2),
                       image.size());
    painter.drawImage(imageRect_.topLeft(), image);
    if (!source_.shown) return;
    const QRectF shown = source_.shown().intersected(QRectF(0, 0, 1, 1));
    if (shown.isEmpty()) return;
    const QRectF framed(imageRect_.left() + shown.left() * imageRect_.width(),
                        imageRect_.top() + shown.top() * imageRect_.height(), shown.width() * imageRect_.width(),
                        shown.height() * imageRect_.height());
    painter.setPen(QPen(palette().highlight(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(framed.adjusted(-1, -1, 1, 1));
}

void OverviewPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) MoveTo(event->position());
}

void OverviewPane::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) != 0) MoveTo(event->position());
}

// A press beside the picture moves to its nearest edge.
void OverviewPane::MoveTo(QPointF at) {
    if (imageRect_.isEmpty() || !source_.moveTo) return;
    // With the picture 100 wide from x = 50, a press at 75 gives 0.25 and one at 20 gives -0.3,
    // held to 0.
    const double x = std::clamp((at.x() - imageRect_.left()) / imageRect_.width(), 0.0, 1.0);
    const double y = std::clamp((at.y() - imageRect_.top()) / imageRect_.height(), 0.0, 1.0);
    source_.moveTo({x, y});
    update();
}
