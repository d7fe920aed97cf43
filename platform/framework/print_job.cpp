#include "platform/framework/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/framework/scroll_view.h"

namespace platform {

namespace {

// Puts the printer's layout and full-page setting back when printing ends.
class PrinterStateKept {
public:
    explicit PrinterStateKept(QPrinter& printer)
        : printer_(printer), layout_(printer.pageLayout()), fullPage_(printer.fullPage()) {}
    ~PrinterStateKept() {
        printer_.setFullPage(fullPage_);
        printer_.setPageLayout(layout_);
    }
    PrinterStateKept(const PrinterStateKept&) = delete;
    PrinterStateKept& operator=(const PrinterStateKept&) = delete;

private:
    QPrinter& printer_;
    QPageLayout layout_;
    bool fullPage_;
};

} // namespace

bool PrintOnePage(ScrollView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Without full-page mode the painter's origin is the printable area's
    // top-left corner.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    view.OnPrint(painter, QRect(QPoint(0, 0), printable.size()));
    return painter.end();
}

bool PrintPages(const PageSource& source, QPrinter& printer, const KeepGoing& keepGoing) {
    const int total = source.PageCount();
    const int first = std::max(printer.fromPage(), 1) - 1;
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), total) : total;
    if (first >= last) return false;
    const PrinterStateKept kept(printer);
    // Pages paint from the paper's corner. A layout set on the printer
    // brings its own mode, so full-page mode follows every layout.
    printer.setPageLayout(source.PageLayout(first));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const qreal pixelsPerPoint = printer.resolution() / 72.0;
    for (int index = first; index < last; ++index) {
        if (index > first) {
            printer.setPageLayout(source.PageLayout(index));
            printer.setFullPage(true);
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
        }
        painter.save();
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        const bool painted = source.PaintPage(painter, index, pixelsPerPoint, keepGoing);
        painter.restore();
        if (!painted) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

} // namespace platform
