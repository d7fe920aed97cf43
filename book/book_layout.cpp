/*
 * Works out where things lie on a page, in points. Header and footer heights are taken off the
 * printable area, the rest is cut into a grid of equal cells, and a cell into a label strip with a
 * picture's place below it. ChooseArrangement measures the possible grids on page 0, and FrameOf
 * lays out a given page by the one chosen. The chosen scale fits FrameOf's places only if both
 * calls get the same paper, count, titled and nameLine.
 */
#include "book/book_layout.h"

#include <QMarginsF>
#include <QPageSize>

#include <algorithm>
#include <utility>

namespace book {

namespace {

constexpr double kInch = 72;
constexpr double kMargin = 0.5 * kInch;
constexpr double kBinding = 0.75 * kInch;

constexpr double kGap = 12;        // between places, and round the header and footer
constexpr double kArrowRoom = 16;  // round each picture, for the door marks

// Every way of setting out `count` places in a grid with none empty.
std::vector<std::pair<int, int>> GridsOf(int count) {
    // A count of 4 gives 1 × 4, 2 × 2 and 4 × 1, a prime only one column or one row, and 0 gives
    // no grid at all.
    std::vector<std::pair<int, int>> grids;
    for (int columns = 1; columns <= count; ++columns)
        if (count % columns == 0) grids.emplace_back(columns, count / columns);
    return grids;
}

// `count` is the places of the page, not the mazes on it, so a last page that is part filled keeps
// the same footer room and the same cells.
QRectF ContentOf(const QPageLayout& layout, bool titled, bool nameLine, int count) {
    QRectF area = layout.paintRect(QPageLayout::Point);
    area.adjust(0, HeaderHeight(titled, nameLine), 0, -FooterHeight(count));
    return area;
}

// The place of column `column`, row `row`, label included.
QRectF CellOf(const QRectF& content, int columns, int rows, int column, int row) {
    // Gaps lie only between cells: two columns in 500 points are (500 - 12) / 2 = 244 wide, the
    // second starting 256 from the left.
    const double width = (content.width() - kGap * (columns - 1)) / columns;
    const double height = (content.height() - kGap * (rows - 1)) / rows;
    return {content.left() + column * (width + kGap), content.top() + row * (height + kGap), width, height};
}

double LabelHeight() { return kLabelPoints * kLineSpacing; }

// A small cell can come out with a negative width or height here; ScaleInto turns that into 0.
QRectF PlaceIn(const QRectF& cell) {
    return cell.adjusted(kArrowRoom, LabelHeight() + kArrowRoom, -kArrowRoom, -kArrowRoom);
}

double ScaleInto(const QSizeF& picture, const QRectF& place) {
    // 0 means that nothing fits. The negated test also catches a size that is not a number.
    if (!(picture.width() > 0 && picture.height() > 0) || place.width() <= 0 || place.height() <= 0) return 0;
    return std::min(place.width() / picture.width(), place.height() / picture.height());
}

} // namespace

double HeaderHeight(bool titled, bool nameLine) {
    double height = 0;
    if (titled) height += kTitlePoints * kLineSpacing;
    if (nameLine) height += kNamePoints * kLineSpacing;
    return height > 0 ? height + kGap : 0;
}

double FooterHeight(int mazes) {
    return kGap + kPageNumberPoints * kLineSpacing + mazes * kRemakePoints * kLineSpacing;
}

QPageLayout PaperLayout(Paper paper, int index) {
    const QMarginsF even(kMargin, kMargin, kMargin, kMargin);
    switch (paper) {
    case Paper::A4:
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, even, QPageLayout::Point);
    case Paper::Letter:
        return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, even, QPageLayout::Point);
    default:
        break;
    }
    const PaperInfo& info = InfoOf(paper);
    const double bleed = info.bleedInches * kInch;
    const QPageSize size(QSizeF(info.widthInches + 2 * info.bleedInches, info.heightInches + 2 * info.bleedInches),
                         QPageSize::Inch, QString::fromLatin1(info.description.data(), qsizetype(info.description.size())),
                         QPageSize::ExactMatch);
    // The two side margins add up to the same on odd and even pages (63 + 45 points with a bleed
    // of 0.125 in), so the printable size does not change and an arrangement measured on page 0
    // holds for the others.
    const bool odd = index % 2 == 0;  // index 0 is page 1
    const double inner = bleed + kBinding;
    const double outer = bleed + kMargin;
    const QMarginsF margins(odd ? inner : outer, bleed + kMargin, odd ? outer : inner, bleed + kMargin);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point);
}

std::optional<QRectF> TrimBox(Paper paper) {
    const PaperInfo& info = InfoOf(paper);
    if (!info.boxed) return std::nullopt;
    const double bleed = info.bleedInches * kInch;
    return PaperLayout(paper, 0).fullRectPoints().adjusted(bleed, bleed, -bleed, -bleed);
}

std::optional<Arrangement> ChooseArrangement(Paper paper, int count, const QSizeF& picture, bool titled,
                                             bool nameLine, std::optional<double> fixedScale) {
    std::optional<Arrangement> best;
    std::vector<QPageLayout::Orientation> orientations{QPageLayout::Portrait};
    if (!InfoOf(paper).bound) orientations.push_back(QPageLayout::Landscape);
    for (const QPageLayout::Orientation orientation : orientations) {
        QPageLayout layout = PaperLayout(paper, 0);
        layout.setOrientation(orientation);
        const QRectF content = ContentOf(layout, titled, nameLine, count);
        for (const auto& [columns, rows] : GridsOf(count)) {
            const double scale = ScaleInto(picture, PlaceIn(CellOf(content, columns, rows, 0, 0)));
            // A hair of tolerance, so that a size computed to fit exactly does.
            if (fixedScale && scale < *fixedScale * (1 - 1e-9)) continue;
            // Only a larger scale replaces the best, so a tie stays with portrait and with fewer
            // columns.
            if (scale > 0 && (!best || scale > best->scale)) best = Arrangement{orientation, columns, rows, scale};
        }
        // With a fixed size, a portrait page that holds it is kept.
        if (fixedScale && best) break;
    }
    // The fitted scale only chose the grid; the pictures are printed at the size asked for and may
    // leave room round them.
    if (best && fixedScale) best->scale = *fixedScale;
    return best;
}

PageFrame FrameOf(Paper paper, int index, const Arrangement& arrangement, int count, bool titled, bool nameLine) {
    PageFrame frame;
    frame.layout = PaperLayout(paper, index);
    frame.layout.setOrientation(arrangement.orientation);
    const QRectF printable = frame.layout.paintRect(QPageLayout::Point);
    const double header = HeaderHeight(titled, nameLine);
    frame.header = QRectF(printable.left(), printable.top(), printable.width(), std::max(0.0, header - kGap));
    const double footer = FooterHeight(count);
    frame.footer = QRectF(printable.left(), printable.bottom() - footer + kGap, printable.width(), footer - kGap);
    const QRectF content = ContentOf(frame.layout, titled, nameLine, count);
    // Row by row, so that labels[i] and places[i] belong together and follow reading order.
    for (int row = 0; row < arrangement.rows; ++row) {
        for (int column = 0; column < arrangement.columns; ++column) {
            const QRectF cell = CellOf(content, arrangement.columns, arrangement.rows, column, row);
            frame.labels.emplace_back(cell.left(), cell.top(), cell.width(), LabelHeight());
            frame.places.push_back(PlaceIn(cell));
        }
    }
    return frame;
}

double WallPoints(double cellPoints) {
    // Corridors of 24 points give 2 and those of 3 give 0.5; at 1 point the third takes over and
    // gives 0.33.
    const double rule = std::clamp(cellPoints / 12, 0.5, 2.0);
    return std::min(rule, cellPoints / 3);
}

} // namespace book
