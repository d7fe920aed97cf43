/*
 * Shows the pages of a source on a scrollable desk and paints their images on worker threads. Page
 * positions are kept in points and turned into viewport pixels through the zoom and DeskOffset.
 * Scrolling, resizing and zooming lead to Schedule, which starts jobs for visible pages lacking a
 * fitting image and stops those no longer wanted. A finished job posts its image to Accept, which
 * stores it and repaints; until then paintEvent stretches the old image or shows a blank page. The
 * maps of images and jobs are touched only in the widget's thread, while workers share the source
 * and a stop flag.
 */
#include "platform/framework/page_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Room around the pages and between them, in points.
constexpr qreal kDeskMargin = 10;
constexpr qreal kPageGap = 10;
// A page up to this many pixels is painted whole; a larger one (a close
// zoom) only round the part in sight, so that memory stays bounded.
constexpr qint64 kWholePagePixels = 12'000'000;
// Images of pages out of sight are kept up to this many bytes in all.
constexpr qint64 kImageBudgetBytes = 256LL * 1024 * 1024;

qint64 Area(const QRect& rect) { return qint64(rect.width()) * rect.height(); }

} // namespace

QImage PaintPageImage(const PageSource& source, int index, qreal pixelsPerPoint, const QRect& region,
                      const KeepGoing& keepGoing) {
    // A null image is the one sign of failure: an empty region, an image that can't be allocated
    // and a painting that was broken off all give it.
    if (region.isEmpty()) return {};
    QImage image(region.size(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    // The shift comes before the scale, so it counts in pixels: the region's top left corner lands
    // on the image's (0, 0), while the source goes on drawing in points.
    painter.translate(-region.topLeft());
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const bool painted = source.PaintPage(painter, index, pixelsPerPoint, keepGoing);
    painter.end();
    if (!painted) return {};
    return image;
}

PagePreview::PagePreview(std::shared_ptr<const PageSource> source, QWidget* parent)
    : QAbstractScrollArea(parent), source_(std::move(source)) {
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    viewport()->setAutoFillBackground(false);
    LayOutPages();
}

PagePreview::~PagePreview() {
    // The order matters: the flags make running jobs give up early, clear drops the queued ones,
    // and the wait ensures no worker still uses this widget when its members go.
    for (auto& [index, job] : jobs_) *job.stop = true;
    pool_.clear();
    pool_.waitForDone();
}

void PagePreview::LayOutPages() {
    const int count = source_->PageCount();
    pageRects_.clear();
    std::vector<QSizeF> sizes;
    for (int i = 0; i < count; ++i) sizes.push_back(source_->PageLayout(i).fullRect(QPageLayout::Point).size());
    const int perRow = mode_ == Mode::Facing ? 2 : 1;
    qreal widest = 0;
    // The first pass finds the widest row, which the second needs to centre the narrower ones.
    for (int first = 0; first < count; first += perRow) {
        qreal width = 0;
        for (int i = first; i < std::min(count, first + perRow); ++i) width += sizes[i].width() + (i > first ? kPageGap : 0);
        widest = std::max(widest, width);
    }
    qreal y = kDeskMargin;
    for (int first = 0; first < count; first += perRow) {
        const int last = std::min(count, first + perRow);
        qreal width = 0;
        qreal height = 0;
        for (int i = first; i < last; ++i) {
            width += sizes[i].width() + (i > first ? kPageGap : 0);
            height = std::max(height, sizes[i].height());
        }
        // Three pages of 600 by 800 in facing mode give a widest row of 1210. Pages 1 and 2 start
        // at x 10 and 620, and page 3, alone in its row, at 10 + (1210 - 600) / 2 = 315 with y
        // 820.
        qreal x = kDeskMargin + (widest - width) / 2;
        for (int i = first; i < last; ++i) {
            pageRects_.emplace_back(QPointF(x, y + (height - sizes[i].height()) / 2), sizes[i]);
            x += sizes[i].width() + kPageGap;
        }
        y += height + kPageGap;
    }
    // The loop leaves one gap after the last row, which is taken off before the bottom margin is
    // added.
    desk_ = QSizeF(widest + 2 * kDeskMargin, (count > 0 ? y - kPageGap : y) + kDeskMargin);
}

QRectF PagePreview::RowRect(int row) const {
    QRectF rect;
    for (int i = 0; i < pageCount(); ++i)
        if (RowOf(i) == row) rect |= pageRects_[static_cast<std::size_t>(i)];
    return rect;
}

qreal PagePreview::PixelsPerPoint() const { return zoom_ * logicalDpiX() / 72.0; }

// The zoom at which the current row of pages fills the viewport.
qreal PagePreview::FitZoom() const {
    if (pageCount() == 0) return 1;
    const QRectF row = RowRect(RowOf(std::max(1, currentPage()) - 1)).adjusted(-kDeskMargin, -kDeskMargin, kDeskMargin, kDeskMargin);
    const QSize room = viewport()->size();
    const qreal perPoint = logicalDpiX() / 72.0;
    // A row of 600 by 800 is 620 by 820 with margins. In a viewport of 1240 by 1230 at 96 dpi the
    // ratios are 2 and 1.5; the smaller one, divided by 1.333, gives a zoom of 1.125.
    const qreal fit = std::min(room.width() / row.width(), room.height() / row.height()) / perPoint;
    return fit > 0 ? fit : 1;
}

QPointF PagePreview::DeskOffset() const {
    const qreal ppp = PixelsPerPoint();
    const QSizeF content = desk_ * ppp;
    const QSize room = viewport()->size();
    // Each axis is handled alone: content 800 wide in a room of 1000 is centred at 100, while
    // content 1500 wide scrolled by 200 starts at -200.
    const qreal x = content.width() < room.width() ? (room.width() - content.width()) / 2 : -horizontalScrollBar()->value();
    const qreal y = content.height() < room.height() ? (room.height() - content.height()) / 2 : -verticalScrollBar()->value();
    return {x, y};
}

void PagePreview::UpdateScrollBars() {
    const qreal ppp = PixelsPerPoint();
    const QSize content(static_cast<int>(std::ceil(desk_.width() * ppp)), static_cast<int>(std::ceil(desk_.height() * ppp)));
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(std::max(1, room.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(std::max(1, room.height() / 20));
}

QRect PagePreview::PagePixels(int index) const {
    const qreal ppp = PixelsPerPoint();
    const QRectF page = PageRect(index);
    const QPointF at = DeskOffset() + page.topLeft() * ppp;
    return QRect(QPoint(qRound(at.x()), qRound(at.y())), QSize(qRound(page.width() * ppp), qRound(page.height() * ppp)));
}

int PagePreview::currentPage() const {
    int best = 0;
    qint64 bestArea = -1;
    const QRect room = viewport()->rect();
    for (int i = 0; i < pageCount(); ++i) {
        const QRect seen = PagePixels(i) & room;
        const qint64 area = seen.isEmpty() ? 0 : Area(seen);
        // The strict comparison lets the earlier page win a tie, and the start value of -1 makes
        // the first page current when none is in sight. The result counts from 1, with 0 for no
        // pages.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return pageCount() == 0 ? 0 : best + 1;
}

void PagePreview::setCurrentPage(int page) {
    if (page < 1 || page > pageCount()) return;
    const QRectF row = RowRect(RowOf(page - 1));
    const qreal ppp = PixelsPerPoint();
    // A fitted row is centred; otherwise only the vertical bar moves, bringing the row's top
    // margin to the viewport's edge.
    if (fitted_) {
        CenterOn(row.center());
    } else {
        verticalScrollBar()->setValue(qRound((row.top() - kDeskMargin) * ppp));
    }
    Changed();
}

void PagePreview::setMode(Mode mode) {
    if (mode == mode_) return;
    // Taken before the new layout, because the current page is worked out from the page positions
    // and would be lost with them.
    const int current = currentPage();
    mode_ = mode;
    LayOutPages();
    if (fitted_) zoom_ = FitZoom();
    UpdateScrollBars();
    setCurrentPage(current);
    Changed();
}

void PagePreview::setZoomFactor(qreal zoom) {
    // The centre is kept in points, so it names the same spot after the zoom changes. The scroll
    // ranges must be updated before centring, since a bar clamps its value to its range.
    const std::optional<QPointF> centre = VisibleCentre();
    fitted_ = false;
    zoom_ = zoom;
    UpdateScrollBars();
    if (centre) CenterOn(*centre);
    Changed();
}

void PagePreview::fitInView() {
    const int current = currentPage();
    fitted_ = true;
    zoom_ = FitZoom();
    UpdateScrollBars();
    setCurrentPage(std::max(1, current));
    Changed();
}

std::optional<QPointF> PagePreview::VisibleCentre() const {
    const qreal ppp = PixelsPerPoint();
    const QRectF seen = QRectF(QPointF(viewport()->rect().topLeft()) - DeskOffset(), QSizeF(viewport()->size())) ;
    // The visible part is converted to points and cut to the desk; if nothing remains there is no
    // centre to keep.
    const QRectF desk = QRectF(QPointF(seen.topLeft() / ppp), seen.size() / ppp) & QRectF(QPointF(), desk_);
    if (desk.isEmpty()) return std::nullopt;
    return desk.center();
}

void PagePreview::CenterOn(const QPointF& point) {
    const qreal ppp = PixelsPerPoint();
    const QSize room = viewport()->size();
    horizontalScrollBar()->setValue(qRound(point.x() * ppp - room.width() / 2.0));
    verticalScrollBar()->setValue(qRound(point.y() * ppp - room.height() / 2.0));
    // A scroll bar whose value stays the same causes no scrollContentsBy, so scheduling and
    // repainting are asked for here as well.
    Schedule();
    viewport()->update();
}

void PagePreview::Changed() {
    Schedule();
    viewport()->update();
    if (onChanged) onChanged();
}

void PagePreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Fitting depends on the viewport size, so the zoom is worked out again; fitInView also
    // updates the bars and reports the change.
    if (fitted_) return fitInView();
    UpdateScrollBars();
    Changed();
}

void PagePreview::scrollContentsBy(int, int) { Changed(); }

void PagePreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const qreal ppp = PixelsPerPoint();
    for (int i = 0; i < pageCount(); ++i) {
        const QRect page = PagePixels(i);
        // Widened by a pixel because the outline is drawn just outside the page.
        if (!page.intersects(event->rect().adjusted(-1, -1, 1, 1))) continue;
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.adjusted(-1, -1, 0, 0));
        painter.fillRect(page, Qt::white);
        const auto shown = images_.find(i);
        if (shown == images_.end()) continue;
        const PageImage& image = shown->second;
        if (qFuzzyCompare(image.pixelsPerPoint, ppp)) {
            painter.drawImage(page.topLeft() + image.region.topLeft(), image.image);
        } else {
            // An image made for another zoom stands in until the new one arrives. From 1 to 2
            // pixels per point the factor is 2, so a region at (100, 50) of 400 by 300 is drawn at
            // (200, 100) as 800 by 600.
            const qreal by = ppp / image.pixelsPerPoint;
            const QRectF region(QPointF(image.region.topLeft()) * by, QSizeF(image.region.size()) * by);
            painter.save();
            painter.setClipRect(page);
            painter.drawImage(region.translated(page.topLeft()), image.image);
            painter.restore();
        }
    }
}

bool PagePreview::PagesInSightReady() const {
    const qreal ppp = PixelsPerPoint();
    const QRect room = viewport()->rect();
    for (int i = 0; i < pageCount(); ++i) {
        const QRect page = PagePixels(i);
        // Moved to the page's own pixel coordinates, the ones image regions use.
        const QRect seen = (page & room).translated(-page.topLeft());
        if (seen.isEmpty()) continue;
        const auto shown = images_.find(i);
        if (shown == images_.end() || !qFuzzyCompare(shown->second.pixelsPerPoint, ppp) ||
            !shown->second.region.contains(seen))
            return false;
    }
    return true;
}

std::optional<PagePreview::PageImage> PagePreview::ShownPage(int index) const {
    const auto shown = images_.find(index);
    if (shown == images_.end()) return std::nullopt;
    return shown->second;
}

// Asks for the pages in sight at this zoom that have no image for it, and
// tells the work for other zooms and pages out of sight to stop.
void PagePreview::Schedule() {
    const qreal ppp = PixelsPerPoint();
    const QRect room = viewport()->rect();
    std::vector<int> inSight;
    for (int i = 0; i < pageCount(); ++i) {
        const QRect page = PagePixels(i);
        const QRect seen = (page & room).translated(-page.topLeft());
        if (seen.isEmpty()) continue;
        inSight.push_back(i);
        const QRect whole(QPoint(), page.size());
        const auto covers = [&](qreal at, const QRect& region) { return qFuzzyCompare(at, ppp) && region.contains(seen); };
        const auto shown = images_.find(i);
        if (shown != images_.end() && covers(shown->second.pixelsPerPoint, shown->second.region)) continue;
        const auto running = jobs_.find(i);
        if (running != jobs_.end() && covers(running->second.pixelsPerPoint, running->second.region)) continue;
        // A page of 595 by 842 points at 96 dpi has about 0.9 million pixels at zoom 1 and is
        // painted whole. At zoom 4 it has about 14.2 million, so only the visible part is painted,
        // with half a viewport more on each side, cut to the page, to allow for short scrolls.
        const QRect wanted = Area(whole) <= kWholePagePixels
                                 ? whole
                                 : seen.adjusted(-room.width() / 2, -room.height() / 2, room.width() / 2, room.height() / 2) & whole;
        Start(i, wanted, ppp);
    }
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (std::find(inSight.begin(), inSight.end(), job->first) == inSight.end() || !qFuzzyCompare(job->second.pixelsPerPoint, ppp)) {
            *job->second.stop = true;
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
}

void PagePreview::Start(int index, const QRect& region, qreal pixelsPerPoint) {
    const auto old = jobs_.find(index);
    // A page has at most one current job; the older one is told to stop before its entry is
    // replaced.
    if (old != jobs_.end()) *old->second.stop = true;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    jobs_[index] = Job{pixelsPerPoint, region, stop};
    // The pool is waited for before this widget goes, so the work may post
    // its result back to it.
    pool_.start(
        [this, source = source_, index, region, pixelsPerPoint, stop] {
            if (*stop) return;
            // Several workers may call the same source at once, so its PaintPage must allow that.
            // The callback lets it break off as soon as the flag is set.
            QImage image = PaintPageImage(*source, index, pixelsPerPoint, region, [&stop] { return !*stop; });
            if (*stop || image.isNull()) return;
            QMetaObject::invokeMethod(
                this,
                [this, index, painted = PageImage{pixelsPerPoint, region, std::move(image)}, stop]() mutable {
                    Accept(index, std::move(painted), stop);
                },
                Qt::QueuedConnection);
        },
        ++requests_);
}

void PagePreview::Accept(int index, PageImage painted, const std::shared_ptr<std::atomic<bool>>& stop) {
    // Checked again in the widget's thread, since the job may have been stopped after it posted
    // its result.
    if (*stop) return;
    const auto job = jobs_.find(index);
    // The shared flag also identifies the job, so only the entry belonging to this result is
    // removed.
    if (job != jobs_.end() && job->second.stop == stop) jobs_.erase(job);
    images_[index] = std::move(painted);
    DropFarImages();
    viewport()->update();
    if (onChanged) onChanged();
}

// Keeps the images of the pages in sight, and of the others as many as the
// budget holds, the nearest to the current page first.
void PagePreview::DropFarImages() {
    const int current = currentPage() - 1;
    std::vector<int> byDistance;
    for (const auto& [index, image] : images_) byDistance.push_back(index);
    std::sort(byDistance.begin(), byDistance.end(),
              [current](int a, int b) { return std::abs(a - current) < std::abs(b - current); });
    qint64 bytes = 0;
    const QRect room = viewport()->rect();
    for (int index : byDistance) {
        const auto image = images_.find(index);
        // Dropped images stay in the sum, so once the budget is passed every farther page out of
        // sight goes too. At 4 bytes a pixel a 12 million pixel page takes 48 million bytes, and
        // five of those fit.
        bytes += image->second.image.sizeInBytes();
        if (bytes > kImageBudgetBytes && !PagePixels(index).intersects(room)) images_.erase(image);
    }
}

} // namespace platform
