#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pages/page_source.h"

namespace platform {

// The part `region` of page `index` of `source` painted on white at
// `pixelsPerPoint`, `region` counted in pixels from the page's top-left
// corner at that scale. Null when `keepGoing` said stop or memory ran out.
QImage PaintPageImage(const PageSource& source, int index, qreal pixelsPerPoint, const QRect& region,
                      const KeepGoing& keepGoing = {});

// The pages of a PageSource on a grey desk, one under another or two side
// by side, at a zoom. The pages in sight are painted into images on worker
// threads, the latest request first; work no longer wanted (another zoom,
// a page scrolled away) is told to stop. Until its image is ready a page
// shows as white paper in a grey frame, or as its last image scaled, so
// that the window never waits for a page.
class PagePreview : public QAbstractScrollArea {
public:
    enum class Mode { Single, Facing };

    // A painted page as shown: the part `region` at `pixelsPerPoint`.
    struct PageImage {
        qreal pixelsPerPoint = 0;
        QRect region;
        QImage image;
    };

    explicit PagePreview(std::shared_ptr<const PageSource> source, QWidget* parent = nullptr);
    ~PagePreview() override;

    const PageSource& source() const { return *source_; }
    int pageCount() const { return static_cast<int>(pageRects_.size()); }
    // The page most in sight, from 1; 0 when there are no pages.
    int currentPage() const;
    // Scrolls page `page` (from 1) to the top, or into the middle when the
    // pages are fitted; nothing for a page that is not there.
    void setCurrentPage(int page);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // 1 shows a page at its printed size on the screen.
    qreal zoomFactor() const { return zoom_; }
    // Zooms keeping the middle of what is in sight, and leaves fitting.
    void setZoomFactor(qreal zoom);
    // Shows the current page (or pair) whole, and keeps it so when resized.
    void fitInView();
    bool fitted() const { return fitted_; }

    // Screen pixels a point at this zoom.
    qreal PixelsPerPoint() const;
    // The middle of the part of the desk in sight, in points; nothing when
    // none is.
    std::optional<QPointF> VisibleCentre() const;
    // Scrolls so that `point` (in points on the desk) is in the middle, as
    // far as the scroll bars go.
    void CenterOn(const QPointF& point);
    // Where page `index` (from 0) lies on the desk, in points.
    QRectF PageRect(int index) const { return pageRects_.at(static_cast<std::size_t>(index)); }

    // Whether every page in sight shows its image at this zoom.
    bool PagesInSightReady() const;
    // The image page `index` shows; nothing before its first is ready.
    std::optional<PageImage> ShownPage(int index) const;

    // Hears a change of zoom, mode, current page or readiness.
    std::function<void()> onChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Job {
        qreal pixelsPerPoint = 0;
        QRect region;
        std::shared_ptr<std::atomic<bool>> stop;
    };

    void LayOutPages();
    // The rows of pages: the index of the first page of each.
    int RowOf(int index) const { return mode_ == Mode::Facing ? index / 2 : index; }
    QRectF RowRect(int row) const;
    qreal FitZoom() const;
    void UpdateScrollBars();
    // Where the desk's origin is in the viewport.
    QPointF DeskOffset() const;
    QRect PagePixels(int index) const;
    void Changed();
    void Schedule();
    void Start(int index, const QRect& region, qreal pixelsPerPoint);
    void Accept(int index, PageImage painted, const std::shared_ptr<std::atomic<bool>>& stop);
    void DropFarImages();

    std::shared_ptr<const PageSource> source_;
    std::vector<QRectF> pageRects_;
    QSizeF desk_;
    Mode mode_ = Mode::Single;
    qreal zoom_ = 1;
    bool fitted_ = true;
    std::map<int, PageImage> images_;
    std::map<int, Job> jobs_;
    int requests_ = 0;  // counts requests, so that the latest runs first
    QThreadPool pool_;
};

} // namespace platform
