#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>

#include "platform/pages/page_source.h"
#include "render/picture.h"

namespace render {

// Pages across and down a poster can have, each way.
inline constexpr int kMaxPosterSide = 50;
// How far neighbouring pages show the same strip of the maze, so they
// can be trimmed and glued edge to edge.
inline constexpr qreal kPosterOverlapMillimetres = 10;

struct PosterOptions {
    int columns = 2;  // pages across, 1 .. kMaxPosterSide
    int rows = 2;     // pages down, 1 .. kMaxPosterSide
    QPageSize paper = QPageSize(QPageSize::A4);
    // The words in each page's margin: %1 the row, %2 the column, from 1.
    QString label = QStringLiteral("row %1, column %2");
};

// The maze a poster shows: its picture, whose sources only point at the
// maze, doors and solution; `keep` owns or shares all of that, so the pages
// can outlive whoever made them. It may be empty only when the caller keeps
// the maze alive for as long as the pages exist.
struct PosterMaze {
    Picture picture;
    std::shared_ptr<const void> keep;
};

// One maze across columns × rows pages, read across then down. The
// picture is scaled to fill the pages' printable areas, laid edge to edge
// less the overlap, as far as its proportions allow, and centred there;
// every page is turned the way that shows it larger. Each page draws only
// the walls and the solution near its own part, clipped to its printable
// area; cut marks in the margins line up with the corners of the part to
// keep (to the middle of each overlap, and the picture's edge outside),
// and a label in the bottom margin says which page it is.
class PosterPages : public platform::PageSource {
public:
    // Null when the columns or rows are outside 1 .. kMaxPosterSide or the
    // picture has no walls.
    static std::unique_ptr<PosterPages> Make(PosterMaze maze, const PosterOptions& options);

    int PageCount() const override { return options_.columns * options_.rows; }
    QPageLayout PageLayout(int index) const override;
    bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing = {}) const override;

    // From the picture's units (one a bitmap pixel) to page `index`'s points.
    QTransform PictureToPage(int index) const;
    // The part of page `index` to keep, in its points; empty when the
    // picture does not reach that page.
    QRectF KeptPart(int index) const;
    // The printable area every page shows the picture in, in points.
    QRectF Printable() const { return layout_.paintRect(QPageLayout::Point); }

private:
    PosterPages(PosterMaze maze, const PosterOptions& options, const QPageLayout& layout);
    QPointF PageOrigin(int index) const;  // where the page's printable area lies on the poster
    bool PaintPart(QPainter& painter, int index, qreal devicePixelsPerPoint,
                      const platform::KeepGoing& keepGoing) const;
    void PaintCutMarks(QPainter& painter, int index, qreal devicePixelsPerPoint) const;
    void PaintLabel(QPainter& painter, int index) const;

    PosterMaze maze_;
    PosterOptions options_;
    QPageLayout layout_;
    QSizeF picture_;  // the picture's size in its units
    QRectF fit_;      // where the picture lies on the poster, in points
};

} // namespace render
