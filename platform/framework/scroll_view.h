#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

#include "platform/framework/command_target.h"

class QPainter;
class QPrinter;

namespace platform {

class Document;

// A view that scrolls over a logical area one pixel per unit. Paints go to
// OnDraw with the painter's origin shifted by minus the scroll position;
// printing goes to OnPrint.
class ScrollView : public QAbstractScrollArea, public CommandTarget {
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Attaches the view to `document` (which must outlive the view) and
    // adds it to the document's views.
    void SetDocument(Document* document);
    Document* GetDocument() const { return document_; }

    // Sets the scroll area. A zero page or line size means the default:
    // page = total / 10 and line = page / 10, per axis.
    void SetScrollSizes(QSize total, QSize page = {}, QSize line = {});
    QSize totalSize() const { return total_; }
    QSize pageSize() const { return page_; }
    QSize lineSize() const { return line_; }
    // Where the viewport's top-left corner lies in the scroll area: the
    // scroll position, or with the area centred and narrower (or lower)
    // than the viewport, minus half the room left on that axis.
    QPoint GetDeviceScrollPosition() const;
    // Whether an area smaller than the viewport shows in its middle rather
    // than at its top-left corner (off at first).
    void SetCentredWhenSmaller(bool centred);

    // Called when the view first shows a document and again after each new
    // or opened document; repaints the whole view.
    virtual void OnInitialUpdate();
    // Draws onto a painter whose origin is shifted by minus the scroll
    // position.
    virtual void OnDraw(QPainter& painter) = 0;
    // Draws one printed page into `page`, the printable area in the
    // painter's coordinates.
    virtual void OnPrint(QPainter& painter, const QRect& page) = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    Document* document_ = nullptr;
    QSize total_;
    QSize page_;
    QSize line_;
    bool centred_ = false;
};

} // namespace platform
