#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <functional>

// The overview: the whole maze reduced into the pane with the part the view
// shows framed; pressing or dragging in it moves the view there. It knows
// no view, only the three calls of its source, so the frame stays apart
// from the document and the view.
class OverviewPane : public QWidget {
public:
    struct Source {
        // The whole picture reduced to fit the size, its proportions kept;
        // a null image while there is none (or it is still being made).
        std::function<QImage(QSize)> image;
        // The part shown, as fractions of the picture's width and height.
        std::function<QRectF()> shown;
        // Centres the view on a point given as fractions of the picture.
        std::function<void(QPointF)> moveTo;
    };

    explicit OverviewPane(QWidget* parent = nullptr);

    void SetSource(Source source);
    // Draws again: after the picture changed or the view moved.
    void Refresh() { update(); }

    // Where the reduced picture lies in the pane; empty without one.
    QRect ImageRect() const { return imageRect_; }

    QSize sizeHint() const override { return {200, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void MoveTo(QPointF at);

    Source source_;
    QRect imageRect_;
};
