/*
 * Turns a recipe into painted pages. The constructor settles one arrangement for maze pages and
 * one for answer pages; after that a page follows from its index: ContentsOf says which mazes it
 * shows, FrameOfPage where its parts lie, and Placements joins the two. PaintPage draws the
 * header, the labelled mazes and the footer, and PaintMaze makes each maze anew from its seed, so
 * an answer page repeats the mazes without storing them. The painter's units must be points, and
 * painting changes no member.
 */
#include "book/book_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "book/door_marks.h"
#include "render/maze_painter.h"
#include "render/picture.h"

namespace book {

namespace {

constexpr double kMillimetre = 72 / 25.4;  // points
const char* const kFontFamily = "WenQuanYi Micro Hei";

// Rounds up: 10 mazes at 4 a page are 13 / 4 = 3 pages. `perPage` must be above 0.
int PagesFor(int mazes, int perPage) { return (mazes + perPage - 1) / perPage; }

// A font `points` high on `painter`'s device, whose units are points: Qt
// sizes fonts by the device's resolution, not by the painter's scale.
QFont FontOf(const QPainter& painter, double points, bool bold = false) {
    QFont font(QString::fromLatin1(kFontFamily));
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // At 300 dpi a 10 point font is asked for as 2.4 points, which Qt makes 2.4 × 300 / 72 = 10
    // units high, and a unit is a point here. Without a usable resolution, 72 leaves the size as
    // it is.
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    font.setBold(bold);
    return font;
}

QColor ColorOf(platform::ColorRef color) {
    return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

constexpr double kSmallestPoints = 4;

// Draws `text` on one line in `box` at `points`, smaller when it is wider
// than the box (down to kSmallestPoints), so that a long title or command
// stays on the page; only past that is its end cut off, marked with "…".
void DrawLine(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, double points,
              bool bold = false) {
    QFont font = FontOf(painter, points, bold);
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > box.width() && width > 0) {
        // Text 1000 wide at 16 points in a box of 500 gets 16 × 0.5 × 0.98 = 7.84 points. The 2%
        // is spare, as text widths do not shrink exactly with the size.
        const double shrunk = std::max(kSmallestPoints, points * box.width() / width * 0.98);
        font = FontOf(painter, shrunk, bold);
    }
    painter.setFont(font);
    const QString shown = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, alignment | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace

// With a clearance of 5 a corridor is 10 units wide, so 10 mm, or 28.35 points, needs a scale of
// 2.835. The clearance must be above 0.
double ScaleForCorridor(double millimetres, double clearance) {
    return millimetres * kMillimetre / CorridorUnits(clearance);
}

// MakeBook calls this to refuse a recipe and the constructor to lay out the book, so the two agree
// about what fits.
std::optional<Arrangement> MazeArrangement(const BookRecipe& recipe, const QSizeF& picture, double clearance) {
    std::optional<double> fixed;
    if (recipe.cellMillimetres) fixed = ScaleForCorridor(*recipe.cellMillimetres, clearance);
    return ChooseArrangement(recipe.paper, recipe.perPage, picture, !recipe.title.empty(), true, fixed);
}

std::optional<Arrangement> AnswerArrangement(const BookRecipe& recipe, const QSizeF& picture) {
    // The answers are for the grown-up who checks them: fitted to their
    // places whatever size the mazes are printed at.
    return ChooseArrangement(recipe.paper, kAnswersPerPage, picture, !recipe.title.empty(), false);
}

BookPages::BookPages(BookRecipe recipe, BookLabels labels, double clearance)
    : recipe_(std::move(recipe)), labels_(std::move(labels)), clearance_(clearance) {
    const maze::PictureSize size = maze::PictureSizeFor(recipe_.maze.parameters);
    picture_ = QSizeF(size.width, size.height);
    mazeArrangement_ = MazeArrangement(recipe_, picture_, clearance_).value_or(Arrangement{});
    answerArrangement_ = AnswerArrangement(recipe_, picture_).value_or(Arrangement{});
}

// Seeds run on from the first, round past the largest as the seed's type does.
std::uint32_t BookPages::SeedOf(int maze) const { return recipe_.maze.seed + std::uint32_t(maze); }

int BookPages::MazePageCount() const { return PagesFor(recipe_.count, recipe_.perPage); }

int BookPages::PageCount() const {
    return MazePageCount() + (recipe_.answers ? PagesFor(recipe_.count, kAnswersPerPage) : 0);
}

// With 10 mazes, 2 a page, the answers start at index 5. Index 7 is then the third answer page:
// first = (7 - 5) × 4 = 8, and the clamp leaves 2 mazes. Past the last page the count is 0.
BookPages::Contents BookPages::ContentsOf(int index) const {
    const bool answers = IsAnswerPage(index);
    const int perPage = answers ? kAnswersPerPage : recipe_.perPage;
    const int first = (answers ? index - MazePageCount() : index) * perPage;
    return {answers, first, std::clamp(recipe_.count - first, 0, perPage)};
}

// These arguments must be those the arrangement was chosen with: the full number of places even on
// a part-filled page, and a name line on maze pages only.
PageFrame BookPages::FrameOfPage(int index) const {
    const bool answers = IsAnswerPage(index);
    return FrameOf(recipe_.paper, index, ArrangementOf(answers), answers ? kAnswersPerPage : recipe_.perPage,
                   !recipe_.title.empty(), !answers);
}

QPageLayout BookPages::PageLayout(int index) const { return FrameOfPage(index).layout; }

// The papers that are trimmed are bound, so their pages are never turned.
std::optional<QRectF> BookPages::TrimBox(int) const { return book::TrimBox(recipe_.paper); }

std::vector<MazePlacement> BookPages::Placements(int index) const {
    const Contents contents = ContentsOf(index);
    const PageFrame frame = FrameOfPage(index);
    const double scale = ArrangementOf(contents.answers).scale;
    std::vector<MazePlacement> placements;
    for (int i = 0; i < contents.count && i < int(frame.places.size()); ++i) {
        const QRectF& place = frame.places[std::size_t(i)];
        const QSizeF size = picture_ * scale;
        // The picture is centred: 150 points wide in a place of 200, it starts 25 in from the
        // left.
        const QPointF origin(place.center().x() - size.width() / 2, place.center().y() - size.height() / 2);
        const int n = contents.first + i;
        placements.push_back({n + 1, SeedOf(n), origin, scale});
    }
    return placements;
}

bool BookPages::PaintMaze(QPainter& painter, const MazePlacement& placement, bool answers, qreal devicePixelsPerPoint,
                          const platform::KeepGoing& keepGoing) const {
    shape::ShapedMazeRequest request = recipe_.maze;
    request.seed = placement.seed;
    request.solution = true;  // also places the ends that are marked when no door is given
    const auto going = [&keepGoing](std::int64_t, std::int64_t) { return !keepGoing || keepGoing(); };
    const shape::ShapedMazeResult made = shape::MakeShapedMaze(request, {}, going);
    if (!made.maze) return false;
    const shape::ShapeScene scene = made.maze->Scene(recipe_.wallWidth, recipe_.solutionColor, answers);
    const render::Picture picture = render::PictureOf(scene, request.parameters);

    const double scale = placement.scale;
    const double cellPoints = CorridorUnits(clearance_) * scale;
    // One device pixel in picture units: 4 pixels a point at a scale of 0.5 make it 1 / 2 = 0.5.
    const double onePixel = 1 / (devicePixelsPerPoint * scale);
    render::PaintStyle style;
    if (recipe_.background != platform::kWhite) style.background = ColorOf(recipe_.background);
    // A width above 1 is taken as asked. A thinner wall is sized in points from the corridor and
    // divided by the scale, as the painter multiplies by it again: corridors of 24 points at scale
    // 2 give 2 / 2 = 1 unit.
    const double wall = picture.wallWidth > 1 ? picture.wallWidth : WallPoints(cellPoints) / scale;
    style.wallWidth = std::max(onePixel, wall);
    {
        // The block ends before the door marks, which apply origin and scale themselves and would
        // otherwise be moved and scaled twice.
        const render::SavedPainterState saved(painter);
        painter.translate(placement.origin);
        painter.scale(scale, scale);
        if (!render::PaintPicture(painter, picture, style, keepGoing ? going : render::DrawProgress{})) return false;
    }
    if (!answers) PaintDoorMarks(painter, *made.maze->graph, made.maze->doors, placement.origin, scale, cellPoints);
    return true;
}

void BookPages::PaintHeader(QPainter& painter, const PageFrame& frame, bool answers) const {
    QRectF line = frame.header;
    if (!recipe_.title.empty()) {
        DrawLine(painter, line, Qt::AlignHCenter, QString::fromStdString(recipe_.title), kTitlePoints, true);
        line.setTop(line.top() + kTitlePoints * kLineSpacing);
    }
    if (answers) return;
    const QString blank = QStringLiteral("____________");
    DrawLine(painter, line, Qt::AlignLeft,
             labels_.name + QStringLiteral(": ") + blank + QStringLiteral("    ") + labels_.date +
                 QStringLiteral(": ") + blank,
             kNamePoints);
}

void BookPages::PaintFooter(QPainter& painter, const PageFrame& frame, int index, const Contents& contents) const {
    QRectF line = frame.footer;
    DrawLine(painter, line, Qt::AlignHCenter, labels_.page.arg(index + 1), kPageNumberPoints);
    line.setTop(line.top() + kPageNumberPoints * kLineSpacing);
    const QString remake = QString::fromStdString(recipe_.remakeArguments);
    // Answer pages print the commands of their mazes too. With a first seed of 7, the third maze
    // of the book gets number 3 and --seed 9.
    for (int i = 0; i < contents.count; ++i) {
        const int n = contents.first + i;
        QString text = labels_.maze.arg(n + 1) + QStringLiteral(": halvek-cli ");
        if (!remake.isEmpty()) text += remake + QLatin1Char(' ');
        text += QStringLiteral("--seed ") + QString::number(SeedOf(n));
        DrawLine(painter, line, Qt::AlignLeft, text, kRemakePoints);
        line.setTop(line.top() + kRemakePoints * kLineSpacing);
    }
}

bool BookPages::PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint, const platform::KeepGoing& keepGoing) const {
    // A page that does not exist has nothing to paint, which is no failure; false is kept for a
    // stop or a maze that could not be made.
    if (index < 0 || index >= PageCount()) return true;
    const render::SavedPainterState saved(painter);
    painter.setPen(Qt::black);
    const Contents contents = ContentsOf(index);
    const PageFrame frame = FrameOfPage(index);
    PaintHeader(painter, frame, contents.answers);
    const std::vector<MazePlacement> placements = Placements(index);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // Asked before each maze is made and painted. A stop leaves the page part painted, without
        // its footer.
        if (keepGoing && !keepGoing()) return false;
        const MazePlacement& placement = placements[i];
        const QString& label = contents.answers ? labels_.answer : labels_.maze;
        painter.setPen(Qt::black);
        DrawLine(painter, frame.labels[i], Qt::AlignHCenter, label.arg(placement.number), kLabelPoints, true);
        if (!PaintMaze(painter, placement, contents.answers, devicePixelsPerPoint, keepGoing)) return false;
    }
    painter.setPen(Qt::black);
    PaintFooter(painter, frame, index, contents);
    return true;
}

} // namespace book
