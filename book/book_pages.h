#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <optional>

#include "book/book.h"
#include "book/book_layout.h"

namespace book {

// Where one maze of a page is drawn: the picture point p at `origin` +
// (p + 0.5) × `scale` points, as the walls run through the pixels' centres.
struct MazePlacement {
    int number = 0;            // from 1, as its label shows it
    std::uint32_t seed = 0;
    QPointF origin;            // the picture's top-left corner on the page
    double scale = 0;          // points per picture unit
};

// The pages of a book of mazes. It owns a copy of the recipe and the
// labels and nothing else; each page's mazes are made while the page is painted and let go
// right after, so pages can be painted on any thread, several at once.
class BookPages : public platform::PageSource {
public:
    // `recipe` must have passed MakeBook's checks; `clearance` is the
    // mazes' least room from a cell's centre to its walls, in picture units.
    BookPages(BookRecipe recipe, BookLabels labels, double clearance);

    int PageCount() const override;
    QPageLayout PageLayout(int index) const override;
    // False also when a maze of the page could not be made (memory ran
    // out), so that no page goes out with a maze missing.
    bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing = {}) const override;
    std::optional<QRectF> TrimBox(int index) const override;

    int MazePageCount() const;
    bool IsAnswerPage(int index) const { return index >= MazePageCount(); }
    // The mazes of page `index` and where each is drawn, in reading order.
    std::vector<MazePlacement> Placements(int index) const;
    PageFrame FrameOfPage(int index) const;

private:
    // What page `index` shows: its mazes from `first` (from 0), `count` of them.
    struct Contents {
        bool answers = false;
        int first = 0;
        int count = 0;
    };
    Contents ContentsOf(int index) const;
    std::uint32_t SeedOf(int maze) const;  // maze from 0
    const Arrangement& ArrangementOf(bool answers) const { return answers ? answerArrangement_ : mazeArrangement_; }
    bool PaintMaze(QPainter& painter, const MazePlacement& placement, bool answers, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing) const;
    void PaintHeader(QPainter& painter, const PageFrame& frame, bool answers) const;
    void PaintFooter(QPainter& painter, const PageFrame& frame, int index, const Contents& contents) const;

    BookRecipe recipe_;
    BookLabels labels_;
    QSizeF picture_;
    double clearance_ = 0;
    Arrangement mazeArrangement_;
    Arrangement answerArrangement_;
};

// The number of places on a page of answers.
inline constexpr int kAnswersPerPage = 4;

// How many picture units wide a corridor is for mazes whose least room from
// a cell's centre to its walls is `clearance`.
inline double CorridorUnits(double clearance) { return 2 * clearance; }

// The scale that prints corridors `millimetres` wide.
double ScaleForCorridor(double millimetres, double clearance);

// The ways of setting out the maze pages and the answer pages, as
// ChooseArrangement finds them for `recipe`; none when a maze does not fit.
std::optional<Arrangement> MazeArrangement(const BookRecipe& recipe, const QSizeF& picture, double clearance);
std::optional<Arrangement> AnswerArrangement(const BookRecipe& recipe, const QSizeF& picture);

} // namespace book
