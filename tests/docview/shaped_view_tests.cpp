/*
 * Checks the view's shaped mazes against the same mazes made a second time by the shape layer:
 * saved and exported files are compared byte for byte, the printed page pixel for pixel. Generate
 * puts a maze into the view, and MakeAgain then reads the seed, algorithm and parameters back from
 * it, so the two have to be called in that order with the same options. The view holds either a
 * shaped picture or a plain square-grid maze, and the pointer to the other is null. The doors and
 * statistics dialogs are driven by handlers registered before the command that opens them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "docview/shape_choice.h"
#include "docview/shape_doors_dialog.h"
#include "docview/statistics_dialog.h"
#include "maze/carve/algorithm.h"
#include "maze/maze_bands.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "pngfile/write_png_file.h"
#include "render/page_fit.h"
#include "render/picture.h"
#include "render/write_vector_file.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "shape/graph_stats.h"
#include "shape/shape_bands.h"
#include "shape/shaped_maze.h"
#include "tests/support/painted_picture.h"
#include "tests/docview/docview_fixture.h"

namespace {

using docview::ShapeOptions;
using shape::ShapeKind;

// The value Raster::At gives where the solution line has been painted.
constexpr platform::Pixel kRed = 0xFF0000;

// A file that cannot be opened reads as no bytes, and two such files would compare equal; the
// shape comparisons therefore also check that what was written is not empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShapedViewTest : public docview_test::DocViewTest {
protected:
    // A maze of `options` over cols × rows cells of ten pixels, with the backtracker.
    void Generate(const ShapeOptions& options, int cols, int rows, maze::Algorithm algorithm = maze::Algorithm::Backtracker) {
        // 12 × 9 cells ask for 120 × 90 pixels. A shaped picture can come out larger: the hex test
        // finds 150 × 120.
        view_->GenerateMaze(cols * 10, rows * 10, cols, rows, algorithm, 0, options);
    }

    // The same maze made again by the shape layer alone, from the view's
    // seed, with the solution between the default doors when asked for.
    shape::ShapedMaze MakeAgain(const ShapeOptions& options, bool withSolution) {
        // Kind and outline come from the caller, the rest from the view, which has to be showing a
        // shaped maze made from these options. The wall width has no place in the request: it
        // changes the drawing, not the maze, and goes to Scene later.
        shape::ShapedMazeRequest request;
        request.kind = options.kind;
        request.parameters = view_->Shaped()->parameters();
        request.mask = options.mask;
        request.algorithm = view_->Origin().algorithm;
        request.seed = view_->Origin().seed;
        request.solution = withSolution;
        shape::ShapedMazeResult made = shape::MakeShapedMaze(request);
        EXPECT_TRUE(made.maze) << made.reason;
        return std::move(*made.maze);
    }
};

TEST_F(ShapedViewTest, AHexMazeShowsItsSolutionInRedThroughTheCellCentres) {
    Generate({ShapeKind::Hex, std::nullopt, 1}, 12, 9);
    const docview::ShapedPicture* shaped = view_->Shaped();
    ASSERT_NE(shaped, nullptr);
    // The other pointer is null, so a caller can tell from the two which kind of maze is shown.
    EXPECT_EQ(view_->Maze(), nullptr);
    EXPECT_EQ(shaped->graph().name(), "hex");
    EXPECT_EQ(shaped->graph().cellCount(), 12 * 9);
    ASSERT_NE(view_->PictureBands(), nullptr);
    // 12 × 10 and 9 × 10 pixels were asked for, and the picture is 30 larger each way.
    EXPECT_EQ(view_->PictureBands()->width(), 150);
    EXPECT_EQ(view_->PictureBands()->height(), 120);
    EXPECT_TRUE(shaped->marks().doors.empty()) << "no doors chosen, no solution: a closed maze";

    EXPECT_TRUE(view_->OnCommand(res::kIdMazeSolution));
    ASSERT_TRUE(view_->SolutionShown());
    // Asked for again after each command, so the test does not depend on the view keeping the same
    // object when the solution is switched.
    shaped = view_->Shaped();
    ASSERT_NE(shaped, nullptr);
    // Needed once more at the end of the test, when the view no longer shows a solution.
    const auto solution = shaped->marks().solution;
    ASSERT_GE(solution.size(), 2u);
    EXPECT_EQ(shaped->marks().doors.size(), 2u) << "the default doors";
    const auto painted = testing_support::PaintedPicture(view_->PictureBands());
    ASSERT_NE(painted, nullptr);
    const platform::Raster& picture = *painted;
    // Remembers the cells of the solution so that the second loop can look at all the others.
    std::vector<bool> onPath(static_cast<std::size_t>(shaped->graph().cellCount()));
    for (const std::int32_t cell : solution) {
        onPath[static_cast<std::size_t>(cell)] = true;
        // Centres are fractional picture coordinates; rounding gives the nearest pixel, which the
        // solution line has to cover.
        const shape::Point centre = shaped->graph().Centre(cell);
        EXPECT_EQ(picture.At(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))), kRed)
            << "cell " << cell;
    }
    // The other half of the proof: red on the path alone would also hold for a picture flooded
    // with red. A cell off the path must show the background at its centre, touched by neither
    // line nor wall.
    for (std::int32_t cell = 0; cell < shaped->graph().cellCount(); ++cell) {
        if (onPath[static_cast<std::size_t>(cell)]) continue;
        const shape::Point centre = shaped->graph().Centre(cell);
        EXPECT_EQ(picture.At(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))),
                  docview_test::WindowPixel())
            << "cell " << cell;
    }
    // Hidden again: the centres go back to the window's colour.
    EXPECT_TRUE(view_->OnCommand(res::kIdMazeSolution));
    EXPECT_FALSE(view_->SolutionShown());
    shaped = view_->Shaped();
    ASSERT_NE(shaped, nullptr);
    // The path has at least two cells, so the index is valid: 2 cells give 1, 9 give 4.
    const shape::Point centre = shaped->graph().Centre(solution[solution.size() / 2]);
    EXPECT_EQ(testing_support::PaintedPicture(view_->PictureBands())->At(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))),
              docview_test::WindowPixel());
}

// The saved bitmap is the shape layer's picture of the same maze, byte for
// byte; and the plain rectangle saves as it always has, from its bands.
TEST_F(ShapedViewTest, SavingGivesTheBitmapOfTheShapesBandsAndThePlainRectangleAsBefore) {
    struct Row {
        ShapeOptions options;
        bool solution;
    };
    // Wall widths 1 to 4, with and without the solution. The two rectangles are shaped as well:
    // thick walls or an outline are enough to take a rectangle off the plain square grid.
    const Row rows[] = {
        {{ShapeKind::Hex, std::nullopt, 3}, true},
        {{ShapeKind::Circle, std::nullopt, 1}, false},
        {{ShapeKind::Triangle, std::nullopt, 2}, true},
        {{ShapeKind::Rect, std::nullopt, 4}, true},
        {{ShapeKind::Rect, shape::MaskSource{shape::MaskSource::Kind::Text, "H"}, 1}, false},
        // Two strokes, two separate mazes: the solution runs in the larger.
        {{ShapeKind::Hex, shape::MaskSource{shape::MaskSource::Kind::Text, "二"}, 1}, true},
    };
    // Used for both files, since the bytes of a bitmap depend on its colour depth.
    const int depth = platform::DisplayDepth();
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index);
        Generate(row.options, 16, 12);
        ASSERT_NE(view_->Shaped(), nullptr);
        // Makes sure this row really tests a maze in two parts; if the outline gave one piece, the
        // comparison below would still pass but prove less.
        if (row.options.mask && row.options.mask->value == "二") {
            EXPECT_EQ(view_->Shaped()->parts(), 2);
        }
        // The command toggles, so it is sent only when the view differs from what the row wants.
        // Row 0 shows the solution and row 1 does not: whatever state is left over, a blind
        // command could turn it the wrong way.
        if (row.solution != view_->SolutionShown()) view_->OnCommand(res::kIdMazeSolution);
        ASSERT_EQ(view_->SolutionShown(), row.solution);
        const QString saved = TempPath(QStringLiteral("saved%1.bmp").arg(index));
        ASSERT_TRUE(document_.OnSaveDocument(saved));

        const shape::ShapedMaze again = MakeAgain(row.options, row.solution);
        // Wall width and solution colour enter only here; they have to equal what the view draws
        // with, or the bytes differ.
        const shape::ShapeScene scene = again.Scene(row.options.wallWidth, platform::Rgb(255, 0, 0), row.solution);
        // The size is worked out from the view's own parameters, not from cols × 10, because the
        // shaped picture can be larger than that.
        const std::optional<shape::ShapeBands> bands = shape::ShapeBands::Create(
            scene, maze::PictureSizeFor(view_->Shaped()->parameters()), platform::SystemWindowColor(), depth);
        ASSERT_TRUE(bands);
        const QString expected = TempPath(QStringLiteral("expected%1.bmp").arg(index));
        ASSERT_TRUE(bmp::WriteBitmapFile(*bands, depth, QFile::encodeName(expected).toStdString()).ok());
        const QByteArray bytes = ReadAll(saved);
        EXPECT_FALSE(bytes.isEmpty());
        // Compared inside EXPECT_TRUE, so a failure does not print two whole bitmaps.
        EXPECT_TRUE(bytes == ReadAll(expected));
        ++index;
    }

    Generate(ShapeOptions{}, 16, 12);
    ASSERT_NE(view_->Maze(), nullptr);
    EXPECT_EQ(view_->Shaped(), nullptr) << "the defaults make the square grid's maze";
    // A solution still shown from the last row would be saved too, while the reference below is
    // drawn without one.
    if (view_->SolutionShown()) view_->OnCommand(res::kIdMazeSolution);
    const QString saved = TempPath(QStringLiteral("plain.bmp"));
    ASSERT_TRUE(document_.OnSaveDocument(saved));
    // MakeAgain cannot serve here, as it reads the parameters from Shaped(), which is null. The
    // square grid's own carver repeats the maze from the view's seed.
    const maze::CarveOutcome carved = maze::CarveGrid(maze::Algorithm::Backtracker, 16, 12, view_->Origin().seed);
    ASSERT_TRUE(carved.maze);
    // The plain picture is exactly the size asked for, 16 × 10 by 12 × 10 pixels. The doors are
    // taken from the view, because the bitmap shows them as gaps in the walls.
    const maze::MazeBands bands(*carved.maze, {160, 120, 16, 12}, platform::SystemWindowColor(), depth,
                                maze::MazeMarks{view_->Doors(), {}});
    const QString expected = TempPath(QStringLiteral("plain-expected.bmp"));
    ASSERT_TRUE(bmp::WriteBitmapFile(bands, depth, QFile::encodeName(expected).toStdString()).ok());
    EXPECT_TRUE(ReadAll(saved) == ReadAll(expected));
}

TEST_F(ShapedViewTest, ACircleExportsAsTheSvgOfItsPictureWithTheSolution) {
    const ShapeOptions circle{ShapeKind::Circle, std::nullopt, 1};
    Generate(circle, 10, 8);
    ASSERT_NE(view_->Shaped(), nullptr);
    const QString path = TempPath(QStringLiteral("circle.svg"));
    // The result is the text of a failure, or nothing when the file was written. The last field
    // asks for the solution, although the view is not showing it.
    const std::optional<QString> failure =
        view_->ExportPicture({QFile::encodeName(path).toStdString(), docview::ExportFormat::Svg, true});
    // gtest evaluates the streamed text only when the check fails, and then there is a failure
    // text to read; on success the empty optional is not touched.
    EXPECT_FALSE(failure) << failure->toStdString();
    const QByteArray written = ReadAll(path);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written.contains("<svg"));
    // In SVG path data a capital A begins an elliptical arc, so one followed by a digit shows that
    // curves were written and not chains of short lines.
    EXPECT_TRUE(QString::fromUtf8(written).contains(QRegularExpression(QStringLiteral("A\\d")))) << "the rings are arcs";

    // Made with the solution to match the export, not the view.
    const shape::ShapedMaze again = MakeAgain(circle, true);
    const shape::ShapeScene scene = again.Scene(1, platform::Rgb(255, 0, 0), true);
    const QString expected = TempPath(QStringLiteral("expected.svg"));
    ASSERT_TRUE(render::WriteVectorFile(formats::Format::Svg, render::PictureOf(scene, view_->Shaped()->parameters()),
                                        platform::SystemWindowColor(), QFile::encodeName(expected).toStdString())
                    .ok);
    EXPECT_TRUE(written == ReadAll(expected));
    EXPECT_FALSE(view_->SolutionShown()) << "exporting with the solution leaves the view as it was";
}

// The PNG export is the shape layer's bands, and printing paints the lines
// of the same picture as the vector outputs do.
TEST_F(ShapedViewTest, PngExportAndPrintingDrawTheShapesPicture) {
    const ShapeOptions hex{ShapeKind::Hex, std::nullopt, 2};
    Generate(hex, 14, 10);
    ASSERT_NE(view_->Shaped(), nullptr);
    // Switched on for the sake of printing: ExportPicture is told about the solution in its
    // request, but OnPrint has no such argument and draws what the view shows.
    ASSERT_TRUE(view_->OnCommand(res::kIdMazeSolution));
    const shape::ShapedMaze again = MakeAgain(hex, true);
    const shape::ShapeScene scene = again.Scene(2, platform::Rgb(255, 0, 0), true);
    const int depth = platform::DisplayDepth();

    const QString path = TempPath(QStringLiteral("hex.png"));
    EXPECT_FALSE(view_->ExportPicture({QFile::encodeName(path).toStdString(), docview::ExportFormat::Png, true}));
    const std::optional<shape::ShapeBands> bands = shape::ShapeBands::Create(
        scene, maze::PictureSizeFor(view_->Shaped()->parameters()), platform::SystemWindowColor(), depth);
    ASSERT_TRUE(bands);
    const QString expected = TempPath(QStringLiteral("expected.png"));
    ASSERT_TRUE(png::WritePngFile(*bands, depth, QFile::encodeName(expected).toStdString()).ok());
    const QByteArray written = ReadAll(path);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_TRUE(written == ReadAll(expected));

    // Gives both drawings the same page, size and background, so that any difference comes from
    // the drawing itself.
    const auto paint = [](const std::function<void(QPainter&, const QRect&)>& draw) {
        QImage page(600, 450, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        draw(painter, page.rect());
        return page;
    };
    const QImage printed = paint([this](QPainter& painter, const QRect& page) { view_->OnPrint(painter, page); });
    const QImage reference = paint([&](QPainter& painter, const QRect& page) {
        // The scale follows the resolution of the device: 96 dots per inch give 96 / 72, about
        // 1.33. The view has to print with the same factor for the pages to be equal.
        render::PaintFitted(painter, render::PictureOf(scene, view_->Shaped()->parameters()), page,
                            painter.device()->logicalDpiX() / 72.0);
    });
    EXPECT_TRUE(printed == reference);
    // Two blank pages would be equal too, so the printed one is also searched for pure red and
    // pure black.
    bool red = false, black = false;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            red = red || printed.pixel(x, y) == qRgb(255, 0, 0);
            black = black || printed.pixel(x, y) == qRgb(0, 0, 0);
        }
    EXPECT_TRUE(red) << "the solution is printed";
    EXPECT_TRUE(black) << "the walls are printed";
}

// What cannot be made is told in Chinese, and the maze shown stays.
TEST_F(ShapedViewTest, AShapeThatCannotBeMadeIsToldAndThePreviousMazeStays) {
    Generate({ShapeKind::Hex, std::nullopt, 1}, 8, 6);
    // Kept to compare addresses: after a refusal the view must hold this very object, not a new
    // one that looks alike.
    const docview::ShapedPicture* before = view_->Shaped();
    ASSERT_NE(before, nullptr);
    const std::uint32_t seed = view_->Origin().seed;

    // A readable picture that does have ink, one pixel in 10,000, yet too little to make any cell
    // dark. That is a different refusal from the one for an empty picture.
    QImage dot(100, 100, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.setPixel(50, 50, qRgb(0, 0, 0));
    const QString dotPath = TempPath(QStringLiteral("dot.png"));
    ASSERT_TRUE(dot.save(dotPath, "PNG"));
    const QString gone = TempPath(QStringLiteral("gone.png"));
    const auto picture = [](const QString& path) {
        return std::optional<shape::MaskSource>({shape::MaskSource::Kind::Picture, path.toStdString()});
    };
    struct Row {
        ShapeKind kind;
        std::optional<shape::MaskSource> mask;
        maze::Algorithm algorithm;
        QString message;
    };
    // Two reasons to refuse: an algorithm that works on the square grid only, and an outline that
    // gives no cells. Eller is refused on a rectangle because the text outline takes it off the
    // plain grid.
    const std::vector<Row> rows = {
        {ShapeKind::Hex, std::nullopt, maze::Algorithm::Sidewinder,
         res::texts::Text(res::texts::kSquareGridOnly).arg(QStringLiteral("侧绕"))},
        {ShapeKind::Rect, shape::MaskSource{shape::MaskSource::Kind::Text, "H"}, maze::Algorithm::Eller,
         res::texts::Text(res::texts::kSquareGridOnly).arg(QStringLiteral("埃勒"))},
        {ShapeKind::Triangle, picture(dotPath), maze::Algorithm::Backtracker, res::texts::Text(res::texts::kMaskNoDarkCell)},
        {ShapeKind::Hex, picture(gone), maze::Algorithm::Backtracker, res::texts::Text(res::texts::kMaskUnreadable).arg(gone)},
    };
    for (const Row& row : rows) {
        // Each row has to cause exactly one message of its own.
        prompts_.messages.clear();
        Generate({row.kind, row.mask, 1}, 8, 6, row.algorithm);
        ASSERT_EQ(prompts_.messages.size(), 1u) << row.message.toStdString();
        EXPECT_EQ(prompts_.messages.front().text, row.message);
        EXPECT_EQ(view_->Shaped(), before);
        // Origin must go on describing the maze shown. A seed replaced by the failed attempt would
        // make any later rebuild from it give another maze.
        EXPECT_EQ(view_->Origin().seed, seed);
        EXPECT_NE(view_->PictureBands(), nullptr);
    }
}

// 最难 works on every shape and follows each new maze; the same door twice
// is refused as on the square grid.
TEST_F(ShapedViewTest, HardestDoorsFollowEveryNewMazeOfAnyShape) {
    for (const ShapeKind kind : {ShapeKind::Hex, ShapeKind::Triangle, ShapeKind::Circle}) {
        SCOPED_TRACE(std::string(shape::InfoOf(kind).name));
        Generate({kind, std::nullopt, 1}, 9, 7);
        ASSERT_NE(view_->Shaped(), nullptr);
        gui_test::OnNextModal([](QWidget* dialog) {
            auto* doors = dynamic_cast<CShapeDoorsDlg*>(dialog);
            ASSERT_NE(doors, nullptr);
            // One click fills in both doors; the place box is read afterwards to see that the
            // dialog shows where they ended up.
            doors->hardestButton()->click();
            EXPECT_TRUE(doors->hardestChosen());
            EXPECT_EQ(doors->placeBox(0)->currentIndex(), CShapeDoorsDlg::kOuter);
            doors->accept();
        });
        EXPECT_TRUE(view_->OnCommand(res::kIdMazeDoors));
        // The doors dialog is not opened again for these mazes: a single choice has to give each
        // of them its own hardest pair.
        for (int maze = 0; maze < 2; ++maze) {
            Generate({kind, std::nullopt, 1}, 9, 7);
            const std::optional<docview::ShapeDoors> hardest = view_->Shaped()->HardestDoors();
            ASSERT_TRUE(hardest);
            // The pair and each door in it are optional, so all three are checked; two empty doors
            // would otherwise match a maze without any.
            ASSERT_TRUE((*hardest)[0] && (*hardest)[1]);
            EXPECT_EQ(view_->Shaped()->marks().chosen, *hardest);
        }
        // Choosing a place by hand ends the hardest mode. It also clears the doors, so the next
        // shape does not start with this one's choice.
        gui_test::OnNextModal([](QWidget* dialog) {
            auto* doors = static_cast<CShapeDoorsDlg*>(dialog);
            doors->placeBox(0)->setCurrentIndex(CShapeDoorsDlg::kNone);
            doors->placeBox(1)->setCurrentIndex(CShapeDoorsDlg::kNone);
            EXPECT_FALSE(doors->hardestChosen());
            doors->accept();
        });
        EXPECT_TRUE(view_->OnCommand(res::kIdMazeDoors));
    }
    // Accepted directly, without being run as a modal dialog, since only the check made on
    // accepting is of interest.
    CShapeDoorsDlg same({shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 3}, shape::ShapeDoor{shape::ShapeDoor::Kind::Outer, 3}},
                        20, false);
    prompts_.messages.clear();
    same.accept();
    // The result becomes Accepted only once QDialog's own accept has run, so this shows the
    // refusal came before it.
    EXPECT_NE(same.result(), QDialog::Accepted);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front().text, res::texts::Text(res::texts::kSameDoor));
}

// A circle's doors: the centre and an outer side by its number; the
// statistics then count from them, with the parts of the maze.
TEST_F(ShapedViewTest, ACirclesDoorsAreChosenByNumberOrCentreAndItsFiguresShown) {
    Generate({ShapeKind::Circle, std::nullopt, 1}, 10, 6);
    ASSERT_NE(view_->Shaped(), nullptr);
    const std::int64_t outer = view_->Shaped()->OuterSideCount();
    // The sixth side is chosen below, so the circle needs at least that many.
    ASSERT_GT(outer, 6);
    gui_test::OnNextModal([outer](QWidget* dialog) {
        auto* doors = dynamic_cast<CShapeDoorsDlg*>(dialog);
        ASSERT_NE(doors, nullptr);
        ASSERT_EQ(doors->placeBox(0)->count(), 3) << "none, an outer side, the centre";
        // Counted from 1 as people count: 外墙第 6 段 is outer:5.
        EXPECT_EQ(doors->indexBox(1)->minimum(), 1);
        EXPECT_EQ(doors->indexBox(1)->maximum(), outer);
        doors->placeBox(0)->setCurrentIndex(CShapeDoorsDlg::kCentre);
        doors->placeBox(1)->setCurrentIndex(CShapeDoorsDlg::kOuter);
        doors->indexBox(1)->setValue(6);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(view_->OnCommand(res::kIdMazeDoors));
    const docview::ShapedPicture* shaped = view_->Shaped();
    ASSERT_EQ(shaped->marks().doors.size(), 2u);
    // Expected doors come from the shape layer, where sides count from 0: 6 in the box is side 5
    // here.
    const auto centre = shape::PlaceDoor(shaped->graph(), {shape::ShapeDoor::Kind::Centre, 0}).door;
    const auto side5 = shape::PlaceDoor(shaped->graph(), {shape::ShapeDoor::Kind::Outer, 5}).door;
    // The order matters too: the first place box gives the first door, the second box the second.
    EXPECT_EQ(shaped->marks().doors[0], centre);
    EXPECT_EQ(shaped->marks().doors[1], side5);

    // Worked out from the graph and the walls between the two expected doors, not taken from the
    // view's own figures.
    const shape::GraphStats expected = shape::ComputeGraphStats(shaped->graph(), shaped->maze(), *centre, *side5);
    ASSERT_EQ(expected.result, maze::SolveResult::Found);
    const auto rows = docview::ShapeStatisticsRows(expected, view_->Origin(), ShapeKind::Circle, shaped->marks().chosen);
    QStringList shown;
    gui_test::OnNextModal([&shown](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shown.append(label->text());
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_TRUE(view_->OnCommand(res::kIdMazeStatistics));
    // Looks for each text anywhere in the dialog, without checking that a value stands beside its
    // label.
    for (const auto& [label, value] : rows) {
        EXPECT_TRUE(shown.contains(label)) << label.toStdString();
        EXPECT_TRUE(shown.contains(value)) << label.toStdString() << " " << value.toStdString();
    }
    // The rows above come from the code under test, so a wrong word there would match itself.
    // These fixed texts check the wording on their own.
    EXPECT_TRUE(shown.contains(QStringLiteral("圆形")));
    EXPECT_TRUE(shown.contains(QStringLiteral("中心")));
    EXPECT_TRUE(shown.contains(QStringLiteral("外墙第 6 段")));
    EXPECT_TRUE(shown.contains(QString::number(expected.solutionLength)));
}

// The dialog's rows as shown: each label's text with its value's.
std::map<QString, QString> ShownRows(QWidget* dialog) {
    std::map<QString, QString> rows;
    // Without a form layout the result is an empty map, and the caller's comparisons fail instead
    // of crashing.
    const auto* form = dialog->findChild<QFormLayout*>();
    for (int row = 0; form && row < form->rowCount(); ++row) {
        const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        const QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        // An empty place gives a null item, and a widget that is no label gives a null cast; such
        // rows are left out. A label that occurs twice keeps the later value.
        const auto* labelText = label ? qobject_cast<const QLabel*>(label->widget()) : nullptr;
        const auto* fieldText = field ? qobject_cast<const QLabel*>(field->widget()) : nullptr;
        if (labelText && fieldText) rows[labelText->text()] = fieldText->text();
    }
    return rows;
}

// 统计信息 shows the same figures on every shape, counted by the same code
// as halvek-cli --stats: those the library gives the same maze, the turns
// included; a shape that falls into parts shows those of its largest.
TEST_F(ShapedViewTest, TheStatisticsShowTheFiguresOfEveryShape) {
    struct Row {
        const char* name;
        ShapeOptions options;
        int cols;
        int rows;
    };
    // The first row is the plain grid and takes the Maze() branch below, while its twin with thick
    // walls goes through the shape layer.
    const Row rows[] = {
        {"square", {ShapeKind::Rect, std::nullopt, 1}, 12, 9},
        {"square, thick walls", {ShapeKind::Rect, std::nullopt, 3}, 12, 9},
        {"hex", {ShapeKind::Hex, std::nullopt, 1}, 12, 9},
        {"triangle", {ShapeKind::Triangle, std::nullopt, 1}, 12, 9},
        {"triangle in parts", {ShapeKind::Triangle, std::nullopt, 1}, 1, 9},
        {"circle", {ShapeKind::Circle, std::nullopt, 1}, 10, 6},
        {"hex under a text", {ShapeKind::Hex, shape::MaskSource{shape::MaskSource::Kind::Text, "二"}, 1}, 30, 30},
    };
    using namespace res::texts;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Generate(row.options, row.cols, row.rows);
        maze::MazeFigures expected;
        // The reference comes from whichever layer made the maze. For a shape it is made again
        // with its solution, because the figures are counted along that path; the plain grid needs
        // only its doors.
        if (view_->Shaped()) {
            const shape::ShapedMaze again = MakeAgain(row.options, true);
            expected = shape::ComputeGraphStats(*again.graph, again.maze, again.solution);
        } else {
            ASSERT_NE(view_->Maze(), nullptr);
            expected = maze::ComputeStats(*view_->Maze(), view_->Doors());
        }
        // Without a way between the doors the figures would say nothing, so the row stops here.
        ASSERT_EQ(expected.result, maze::SolveResult::Found);
        std::map<QString, QString> shown;
        gui_test::OnNextModal([&shown](QWidget* dialog) {
            shown = ShownRows(dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        EXPECT_TRUE(view_->OnCommand(res::kIdMazeStatistics));
        // Indexing the map with an unknown label gives an empty string, so a row missing from the
        // dialog fails the comparison.
        EXPECT_EQ(shown[Text(kStatisticsOpenings)], QString::number(expected.openings));
        // The number is followed by more text in brackets. With the bracket in the prefix, 1 does
        // not pass for 12.
        EXPECT_TRUE(shown[Text(kStatisticsDeadEnds)].startsWith(QString::number(expected.deadEnds) + "（"));
        EXPECT_TRUE(shown[Text(kStatisticsJunctions)].startsWith(QString::number(expected.junctions) + "（"));
        EXPECT_EQ(shown[Text(kStatisticsSolutionLength)], QString::number(expected.solutionLength));
        EXPECT_EQ(shown[Text(kStatisticsTurns)], QString::number(expected.solutionTurns));
        EXPECT_EQ(shown[Text(kStatisticsDecisions)], QString::number(expected.decisions));
        EXPECT_EQ(shown[Text(kStatisticsFalseBranch)], QString::number(expected.longestFalseBranch));
    }
}

// Through the document: the chosen shape, outline and wall width make the
// next maze.
TEST_F(ShapedViewTest, TheDocumentsChoiceMakesTheNextMaze) {
    // The choice has to come first: it is read when the next maze is made.
    ASSERT_TRUE(document_.OnCommand(docview::ShapeCommand(ShapeKind::Triangle)));
    gui_test::OnNextModal([](QWidget* dialog) {
        docview_test::TypeFields(dialog, QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("20"),
                                 QStringLiteral("15"));
        docview_test::ClickButton(dialog, platform::kIdOk);
    });
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileOpen));
    ASSERT_NE(view_->Shaped(), nullptr);
    EXPECT_EQ(view_->Shaped()->graph().name(), "triangle");
    EXPECT_EQ(view_->Shaped()->graph().cellCount(), 20 * 15);
    // 200 pixels were typed in, and the picture is again 30 wider.
    EXPECT_EQ(view_->PictureBands()->width(), 230);
}

} // namespace
