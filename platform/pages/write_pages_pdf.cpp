#include "platform/pages/write_pages_pdf.h"

#include <QFileDevice>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

namespace {

// Qt's PDF writer paints from the top-left corner of the area inside the
// margins; pages paint from the paper's corner, so the writer's pages have
// none.
QPageLayout WithoutMargins(QPageLayout layout) {
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    return layout;
}

bool DeviceFailed(const QIODevice& device) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file != nullptr && file->error() != QFileDevice::NoError;
}

} // namespace

bool WritePagesPdf(const PageSource& source, QIODevice& device, const QString& title, const PagesProgress& progress) {
    const int total = source.PageCount();
    if (total <= 0) return false;
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Halvek"));
    writer.setPageLayout(WithoutMargins(source.PageLayout(0)));
    const qreal pixelsPerPoint = writer.resolution() / 72.0;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int index = 0; index < total; ++index) {
        if (index > 0) {
            // A new layout holds from the next page on.
            writer.setPageLayout(WithoutMargins(source.PageLayout(index)));
            if (!writer.newPage()) break;
        }
        painter.save();
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        const bool painted = source.PaintPage(painter, index, pixelsPerPoint);
        painter.restore();
        if (!painted || (progress && !progress(index + 1, total))) {
            painter.end();
            return false;
        }
    }
    return painter.end() && !DeviceFailed(device);
}

} // namespace platform
