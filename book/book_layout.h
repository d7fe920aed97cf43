#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>
#include <vector>

#include "book/book.h"

namespace book {

// Where everything of a book's page lies, in points from the page's
// top-left corner. The layout is fixed by the options alone, never by the
// device, so that the preview, the printer and the PDF show the same page.
struct PageFrame {
    QPageLayout layout;
    QRectF header;               // the title and the name line
    std::vector<QRectF> labels;  // above each place: "Maze N" or "Answer N"
    std::vector<QRectF> places;  // where each maze's picture is fitted, in reading order
    QRectF footer;               // the page number and the lines that make the mazes again
};

// The sizes of the page's words, in points, and the height of their lines
// over their size.
inline constexpr double kTitlePoints = 16;
inline constexpr double kNamePoints = 11;
inline constexpr double kLabelPoints = 10;
inline constexpr double kPageNumberPoints = 9;
inline constexpr double kRemakePoints = 6;
inline constexpr double kLineSpacing = 1.35;

// How the places of a kind of page are set out: the page turned, and the
// places in `columns` × `rows`; `scale` is points per picture unit.
struct Arrangement {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int columns = 1;
    int rows = 1;
    double scale = 0;
};

// The room the header takes: the title (when there is one), then the name
// and date line.
double HeaderHeight(bool titled, bool nameLine);
// The room the footer takes: the page number and one small line per maze.
double FooterHeight(int mazes);

// The page of `paper`, portrait, with the margins of page `index` (from 0):
// 0.5 in everywhere on A4 and Letter; on a bound book's paper the trimmed
// page with its bleed round it (0.125 in on the bled 8.5 × 11 in, none on
// the trims for printing on demand), inside it 0.5 in, and 0.75 in on the
// side of the binding, which is the left on odd pages (1, 3, …) and the
// right on even ones.
QPageLayout PaperLayout(Paper paper, int index);

// Where a page of `paper` is trimmed, in points from its top-left corner,
// for the papers whose PDF says so (bound, so never turned); none for the
// others, whose PDF gives only the page's size (the bled book's trim is
// told to the publisher, not the file).
std::optional<QRectF> TrimBox(Paper paper);

// The way of setting out `count` places of a picture of `picture` units on
// pages of `paper` (with a header as `titled`, `nameLine` say) that shows
// the pictures largest; portrait unless a landscape page holds them larger,
// and always portrait on a bound book's paper, whose pages are bound in one
// orientation. With `fixedScale`, the first way, portrait first, whose
// places hold the picture at that scale; none when no way does.
std::optional<Arrangement> ChooseArrangement(Paper paper, int count, const QSizeF& picture, bool titled,
                                             bool nameLine, std::optional<double> fixedScale = {});

// Page `index`'s frame for `count` places set out as `arrangement` says.
PageFrame FrameOf(Paper paper, int index, const Arrangement& arrangement, int count, bool titled, bool nameLine);

// How thick a thin wall is printed, in points, for corridors `cellPoints`
// wide: a twelfth of the corridor, at least 0.5 pt so that it shows on any
// printer and at most 2 pt so that big cells do not look heavy; and never
// more than a third of the corridor, so that a very fine maze stays open.
double WallPoints(double cellPoints);

} // namespace book
