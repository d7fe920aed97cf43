#pragma once

#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <optional>

class QPainter;

namespace platform {

// Asked between pieces of a page's painting; false stops it.
using KeepGoing = std::function<bool()>;

// A document of pages, as printing, the print preview and PDF files take
// it: one maze on a page, a book of mazes, a poster across many pages.
// Painting reads only what the source owns or shares, never the window's
// state, so that pages can be painted on a worker thread while the window
// goes on, several at once.
class PageSource {
public:
    virtual ~PageSource() = default;

    virtual int PageCount() const = 0;
    // The size, orientation and margins of page `index` (from 0).
    virtual QPageLayout PageLayout(int index) const = 0;
    // Paints page `index` with the painter's origin at the page's top-left
    // corner, one unit a point (1/72 inch), the whole page; no background.
    // `devicePixelsPerPoint` is the device's resolution over 72, so that no
    // line is drawn thinner than a device pixel. False when `keepGoing`
    // said stop. Text is sized with QFont::setPixelSize, in points: a
    // point size would follow the device's resolution and be scaled twice.
    virtual bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                           const KeepGoing& keepGoing = {}) const = 0;
    // Where page `index` is cut once printed, in points from its top-left
    // corner, for a PDF to say (its TrimBox; its BleedBox is then the whole
    // page); none for pages whose PDF gives only their size.
    virtual std::optional<QRectF> TrimBox([[maybe_unused]] int index) const { return std::nullopt; }
};

} // namespace platform
