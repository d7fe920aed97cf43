/*
 * Builds small book recipes and turns finished pages into images whose pixels the book tests can
 * count. A test passes SmallBook's recipe to book::MakeBook, then reads placements through PagesOf
 * or paints with RenderPage and examines the image with IsRed, IsDark and CountPixels.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "book/book.h"
#include "book/book_pages.h"
#include "tests/support/gui_application.h"

namespace book_test {

// A small square-grid book: `count` mazes of 10 × 8 cells from seed 4100.
inline book::BookRecipe SmallBook(int count = 3, int perPage = 1) {
    book::BookRecipe options;
    options.count = count;
    options.perPage = perPage;
    options.maze.parameters.m_nCols = 10;
    options.maze.parameters.m_nRows = 8;
    options.maze.parameters.m_nWidth = 400;
    options.maze.parameters.m_nHeight = 320;
    options.maze.seed = 4100;
    return options;
}

// `made.pages` must not be empty, and `made` must outlive the reference. Pages of another type
// make the cast throw std::bad_cast.
inline const book::BookPages& PagesOf(const book::BookResult& made) {
    return dynamic_cast<const book::BookPages&>(*made.pages);
}

// Page `index` painted on white at `pixelsPerPoint` device pixels a point.
inline QImage RenderPage(const platform::PageSource& pages, int index, double pixelsPerPoint, bool* painted = nullptr) {
    testing_support::GuiApplication();
    const QSizeF points = pages.PageLayout(index).fullRectPoints().size();
    QImage image((points * pixelsPerPoint).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The page is painted in points; this scale maps them to the image's pixels.
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const bool done = pages.PaintPage(painter, index, pixelsPerPoint);
    if (painted) *painted = done;
    return image;
}

inline bool IsRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }
// Pure red has a grey value of 87, so it counts as dark too.
inline bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

inline long CountPixels(const QImage& image, bool (*test)(QRgb)) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace book_test
