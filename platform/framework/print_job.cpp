#include "platform/framework/print_job.h"

#include <QPainter>
#include <QPrinter>

#include "platform/framework/scroll_view.h"

namespace platform {

bool PrintOnePage(ScrollView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Without full-page mode the painter's origin is the printable area's
    // top-left corner.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    view.OnPrint(painter, QRect(QPoint(0, 0), printable.size()));
    return painter.end();
}

} // namespace platform
