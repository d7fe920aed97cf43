/*
 * Checks the doors and the solution drawn over a maze, and the ways they leave the view: saved
 * bitmap, exported files and the dialogs that ask for them. The picture tests set marks on the
 * view and compare its pixels with a second picture painted from the same carved maze. Dialog
 * tests either work on a dialog object directly or register a handler before the call that opens
 * it. The export tests take their answers from the queued prompts, except the last, which puts
 * Qt's own save dialog in their place.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "docview/doors_dialog.h"
#include "docview/picture_export.h"
#include "maze/longest_doors.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"
#include "platform/framework/display_info.h"
#include "platform/raster/band_painter.h"
#include "res/language.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "tests/support/painted_picture.h"
#include "tests/docview/docview_fixture.h"

namespace {

using maze::Door;
using maze::Side;

class MazeMarksTest : public docview_test::DocViewTest {
protected:
    // Gives the view's picture in the same flat form as Expected(), so that the two compare with
    // ==.
    std::vector<platform::Pixel> Pixels() const { return testing_support::PaintedPixels(view_->PictureBands()); }

    // The picture of the view's maze with `marks`, made independently of the view.
    std::vector<platform::Pixel> Expected(const maze::MazeParameters& p, const maze::Doors& doors, bool solution) {
        // The carved maze comes from the view, so that both pictures have the same walls; the
        // path, the bands and the painting are made afresh. The view must hold a maze here, since
        // the pointer is dereferenced unchecked.
        const maze::CarvedMaze& carved = *view_->Maze();
        const maze::Solution path = solution ? maze::Solve(carved, doors) : maze::Solution{};
        // Painted at the view's own depth, so that the pixels of the two pictures can be compared
        // one by one.
        const int depth = view_->PictureDepth();
        const maze::MazeBands bands(carved, p, platform::ColorOf(docview_test::WindowPixel()), depth,
                                    maze::MazeMarks{doors, path.cells});
        auto raster = platform::Raster::Create(bands.width(), bands.height(), depth);
        EXPECT_TRUE(platform::PaintBands(bands, *raster));
        std::vector<platform::Pixel> pixels;
        // Rows are joined from the top without gaps, so pixel (x, y) lies at y * width + x: in a
        // picture 330 wide, (5, 2) is at 665. The comparisons with saved and exported images below
        // index by this rule.
        for (std::int32_t y = 0; y < raster->height(); ++y)
            pixels.insert(pixels.end(), raster->Row(y), raster->Row(y) + raster->width());
        return pixels;
    }

    // Asks the view for a command's state as a menu would. The view must claim the command even
    // when it reports it as disabled, so the call is expected to give true in both cases.
    platform::CmdUI State(platform::CommandId id) {
        platform::CmdUI ui;
        ui.id = id;
        EXPECT_TRUE(view_->OnUpdateCommand(ui));
        return ui;
    }
};

TEST_F(MazeMarksTest, SolutionAndDoorsShowAndHideOnTheSameMaze) {
    const maze::MazeParameters p{400, 300, 40, 30};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    ASSERT_NE(view_->Maze(), nullptr);
    const std::vector<platform::Pixel> plain = Pixels();
    // A copy of the 40 × 30 = 1200 cell codes, one byte for each cell. Keeping just the pointer
    // would compare the maze with itself later on.
    const std::vector<std::uint8_t> codes(view_->Maze()->codes(), view_->Maze()->codes() + 40 * 30);
    // `checked` may be unset. The fallback is the opposite of the value expected, here and below,
    // so a state that was not filled in fails the test.
    EXPECT_FALSE(State(res::kIdMazeSolution).checked.value_or(true));

    // Places count from 0: row 3 on the left side, and 39, the last of the 40 columns, at the
    // bottom.
    const maze::Doors doors{Door{Side::Left, 3}, Door{Side::Bottom, 39}};
    view_->SetMarks(doors, true);
    EXPECT_TRUE(Pixels() == Expected(p, doors, true));
    EXPECT_TRUE(State(res::kIdMazeSolution).checked.value_or(false));
    EXPECT_TRUE(std::equal(codes.begin(), codes.end(), view_->Maze()->codes())) << "not carved again";

    view_->SetMarks(doors, false);
    EXPECT_TRUE(Pixels() == Expected(p, doors, false));
    // Without doors and solution the picture must be the first one again, pixel for pixel, so
    // marks leave nothing behind.
    view_->SetMarks({}, false);
    EXPECT_TRUE(Pixels() == plain);
}

TEST_F(MazeMarksTest, TheSavedBitmapIsWhatTheViewShows) {
    const maze::MazeParameters p{300, 200, 30, 20};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    // With no exit given, the saved file must show whatever Solve() makes of a single door, just
    // as Expected() does.
    const maze::Doors doors{Door{Side::Right, 0}, std::nullopt};
    view_->SetMarks(doors, true);
    const QString path = TempPath(QStringLiteral("shown.bmp"));
    ASSERT_TRUE(view_->SavePicture(32, path.toStdString()).ok());
    const QImage saved(path);
    // The size has to be right before the loop, which indexes `expected` by the saved image's
    // width and height.
    ASSERT_EQ(saved.size(), QSize(330, 230));
    const std::vector<platform::Pixel> expected = Expected(p, doors, true);
    int differences = 0;
    // QImage::pixel() carries alpha in its top byte, which the mask drops before comparing.
    // Differences are counted, so a wrong picture gives one failure and not up to 330 × 230 =
    // 75900.
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            differences += (saved.pixel(x, y) & 0xFFFFFF) != expected[std::size_t(y) * saved.width() + x];
    EXPECT_EQ(differences, 0);
}

TEST_F(MazeMarksTest, MazeCommandsNeedAMaze) {
    // Runs before the first GenerateMaze, when the view has no maze; the same three commands are
    // asked again after it.
    for (platform::CommandId id : {res::kIdMazeDoors, res::kIdMazeSolution, res::kIdMazeExport})
        EXPECT_FALSE(State(id).enabled) << id;
    view_->GenerateMaze(300, 200, 3, 2);
    for (platform::CommandId id : {res::kIdMazeDoors, res::kIdMazeSolution, res::kIdMazeExport})
        EXPECT_TRUE(State(id).enabled) << id;
}

// A new maze keeps the doors that fit its grid and the solution shown.
TEST_F(MazeMarksTest, ANewMazeKeepsTheDoorsThatFitAndTheSolution) {
    view_->GenerateMaze(1000, 1000, 100, 100);
    const maze::Doors doors{Door{Side::Top, 99}, Door{Side::Left, 5}};
    view_->SetMarks(doors, true);
    // Both doors still fit: column 99 is the last of 100, and row 5 is within the 50 rows that are
    // left.
    view_->GenerateMaze(1000, 500, 100, 50);
    EXPECT_EQ(view_->Doors().entrance, doors.entrance);
    EXPECT_EQ(view_->Doors().exit, doors.exit);
    EXPECT_TRUE(view_->SolutionShown());
    EXPECT_TRUE(Pixels() == Expected({1000, 500, 100, 50}, doors, true));

    // On a 3 × 2 grid neither column 99 nor row 5 exists, so both doors go. The solution stays
    // switched on, which is why the expected picture is still made with `true`.
    view_->GenerateMaze(300, 200, 3, 2);
    EXPECT_FALSE(view_->Doors().entrance);
    EXPECT_FALSE(view_->Doors().exit);
    EXPECT_TRUE(Pixels() == Expected({300, 200, 3, 2}, {}, true));
}

TEST_F(MazeMarksTest, ExportWritesThePictureAsAsked) {
    const maze::MazeParameters p{300, 200, 30, 20};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    const maze::Doors doors{Door{Side::Top, 0}, Door{Side::Bottom, 29}};
    view_->SetMarks(doors, false);

    const QString png = TempPath(QStringLiteral("m.png"));
    // ExportPicture gives back a failure text, so an empty result means success. The solution is
    // asked for here although the view hides it: the request decides, and the view's own setting
    // must not change.
    EXPECT_FALSE(view_->ExportPicture({png.toStdString(), docview::ExportFormat::Png, true}));
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    const std::vector<platform::Pixel> expected = Expected(p, doors, true);
    int differences = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differences += (image.pixel(x, y) & 0xFFFFFF) != expected[std::size_t(y) * image.width() + x];
    EXPECT_EQ(differences, 0);
    EXPECT_TRUE(Pixels() == Expected(p, doors, false)) << "the view still hides the solution";

    // The opening bytes tell which kind of file was really written. As the view still hides the
    // solution, the rows with `true` can get it from the request alone.
    for (const auto& [name, format, solution, start] :
         {std::tuple{"m.svg", docview::ExportFormat::Svg, false, "<?xml"},
          std::tuple{"s.svg", docview::ExportFormat::Svg, true, "<?xml"},
          std::tuple{"m.pdf", docview::ExportFormat::Pdf, true, "%PDF-"}}) {
        const QString path = TempPath(QString::fromLatin1(name));
        EXPECT_FALSE(view_->ExportPicture({path.toStdString(), format, solution})) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(start)) << name;
        if (format == docview::ExportFormat::Svg) {
            // The doors are set for both SVG files, so the red must come with the solution and be
            // absent without it.
            EXPECT_EQ(bytes.contains("#ff0000"), solution) << name;
        }
    }

    // The folder does not exist, so the write fails, and the text returned must name the path that
    // was asked for.
    const std::optional<QString> failure =
        view_->ExportPicture({"/no/such/folder/m.svg", docview::ExportFormat::Svg, false});
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("/no/such/folder/m.svg"))) << failure->toStdString();
}

// Columns and rows count from 1 in the dialog and from 0 in the doors;
// each side's count follows the grid.
TEST_F(MazeMarksTest, DoorsDialogShowsAndReadsSideAndPlace) {
    // The grid is 10 columns by 8 rows. Box 0 is the entrance and box 1 the exit; the top side
    // counts columns, so index 4 shows as 5 with a maximum of 10.
    CDoorsDlg dialog({Door{Side::Top, 4}, std::nullopt}, 10, 8);
    EXPECT_EQ(dialog.sideBox(0)->currentText(), QStringLiteral("上边"));
    EXPECT_EQ(dialog.indexBox(0)->value(), 5);
    EXPECT_EQ(dialog.indexBox(0)->maximum(), 10);
    EXPECT_EQ(dialog.sideBox(1)->currentText(), QStringLiteral("无"));
    EXPECT_FALSE(dialog.indexBox(1)->isEnabled());

    // Entry 4 is the right side, which counts rows, so the maximum becomes 8. The spin box clamps
    // 99 to 8, and that reads back as index 7.
    dialog.sideBox(1)->setCurrentIndex(4);
    EXPECT_EQ(dialog.sideBox(1)->currentText(), QStringLiteral("右边"));
    EXPECT_TRUE(dialog.indexBox(1)->isEnabled());
    EXPECT_EQ(dialog.indexBox(1)->maximum(), 8);
    dialog.indexBox(1)->setValue(99);
    const maze::Doors doors = dialog.doors();
    EXPECT_EQ(doors.entrance, (Door{Side::Top, 4}));
    EXPECT_EQ(doors.exit, (Door{Side::Right, 7}));

    // Entry 0 stands for no door, so the entrance disappears whatever its place box still holds.
    dialog.sideBox(0)->setCurrentIndex(0);
    EXPECT_FALSE(dialog.doors().entrance);
}

// One place as both the entrance and the exit is refused with a message,
// and the dialog stays open.
TEST_F(MazeMarksTest, DoorsDialogRefusesTheSameDoorTwice) {
    CDoorsDlg dialog({Door{Side::Left, 2}, Door{Side::Left, 2}}, 10, 8);
    // accept() is called directly, as no event loop runs the dialog here; a refusal shows as a
    // result that is still not Accepted.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front().text, res::texts::Text(res::texts::kSameDoor));
    // Place 4 is index 3, which differs from the entrance's index 2 on the same side, so accepting
    // works and adds no second message.
    dialog.indexBox(1)->setValue(4);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

// 最难 is a choice every new maze follows with its own hardest doors, shown
// as chosen, until other doors are picked.
TEST_F(MazeMarksTest, HardestDoorsFollowEveryNewMazeUntilOthersArePicked) {
    const maze::MazeParameters p{400, 300, 40, 30};
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    // Registered before OnCommand, which opens the doors dialog and returns after the handler has
    // accepted it.
    gui_test::OnNextModal([](QWidget* dialog) {
        auto* doors = dynamic_cast<CDoorsDlg*>(dialog);
        ASSERT_NE(doors, nullptr);
        EXPECT_FALSE(doors->hardestChosen());
        doors->hardestButton()->click();
        EXPECT_TRUE(doors->hardestChosen());
        doors->accept();
    });
    EXPECT_TRUE(view_->OnCommand(res::kIdMazeDoors));
    for (int maze = 0; maze < 3; ++maze) {
        view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
        // Worked out anew from the maze just generated, so doors left over from the maze before
        // would be noticed.
        const std::optional<maze::Doors> hardest = maze::LongestDoors(*view_->Maze());
        ASSERT_TRUE(hardest);
        EXPECT_EQ(view_->Doors().entrance, hardest->entrance) << "maze " << maze;
        EXPECT_EQ(view_->Doors().exit, hardest->exit) << "maze " << maze;
    }
    gui_test::OnNextModal([](QWidget* dialog) {
        auto* doors = static_cast<CDoorsDlg*>(dialog);
        EXPECT_TRUE(doors->hardestChosen());
        // Choosing a side or a place by hand drops the hardest choice. Entry 1 with place 1 is Top
        // 0, and entry 2 with place 40 is Bottom 39, the last column.
        doors->sideBox(0)->setCurrentIndex(1);
        doors->indexBox(0)->setValue(1);
        doors->sideBox(1)->setCurrentIndex(2);
        doors->indexBox(1)->setValue(40);
        EXPECT_FALSE(doors->hardestChosen());
        doors->accept();
    });
    EXPECT_TRUE(view_->OnCommand(res::kIdMazeDoors));
    // These doors fit the same grid, so the new maze keeps them and does not look for its own
    // hardest pair.
    view_->GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows);
    EXPECT_EQ(view_->Doors().entrance, (Door{Side::Top, 0}));
    EXPECT_EQ(view_->Doors().exit, (Door{Side::Bottom, 39}));
}

} // namespace

// The export question goes through the save dialog like every other: it
// opens on the format with the solution when the solution is shown, and the
// chosen format decides the file's kind and its extension.
TEST_F(MazeMarksTest, ExportAsksForAPathAndAFormat) {
    prompts_.savePaths = {TempPath(QStringLiteral("sheet"))};
    const std::optional<docview::ExportChoice> choice = docview::AskExport(nullptr, true);
    ASSERT_TRUE(choice);
    ASSERT_EQ(prompts_.saveRequests.size(), 1u);
    // Three formats, each plain and with the solution, make six file types.
    EXPECT_EQ(prompts_.saveRequests[0].filters.size(), 6);
    EXPECT_EQ(prompts_.saveRequests[0].selectedFilter, QString::fromUtf8(res::texts::kPngWithSolutionFilter));
    EXPECT_EQ(choice->format, docview::ExportFormat::Png);
    EXPECT_TRUE(choice->withSolution);
    // The name had no extension, so the chosen format's own was added.
    EXPECT_TRUE(QString::fromStdString(choice->path).endsWith(QStringLiteral("sheet.png")));

    // The one queued path was used up above. The request is still recorded, so the file type it
    // opened on can be checked below.
    EXPECT_FALSE(docview::AskExport(nullptr, false)) << "no path: cancelled";
    EXPECT_EQ(prompts_.saveRequests[1].selectedFilter, QString::fromUtf8(res::texts::kPngFilter));

    // A name ending in another format's extension asks for that format.
    prompts_.savePaths = {TempPath(QStringLiteral("sheet.PDF")), TempPath(QStringLiteral("sheet.v2"))};
    const std::optional<docview::ExportChoice> pdf = docview::AskExport(nullptr, true);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->format, docview::ExportFormat::Pdf);
    EXPECT_TRUE(pdf->withSolution);
    EXPECT_TRUE(QString::fromStdString(pdf->path).endsWith(QStringLiteral("sheet.PDF")));
    const std::optional<docview::ExportChoice> other = docview::AskExport(nullptr, false);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->format, docview::ExportFormat::Png);
    EXPECT_TRUE(QString::fromStdString(other->path).endsWith(QStringLiteral("sheet.v2.png")));
}

// The dialog opens in the folder the last export went to, while it is
// there; at first, and once it is gone, it proposes the bare name.
TEST_F(MazeMarksTest, ExportOpensWhereTheLastExportWent) {
    const QString temp = QFileInfo(TempPath(QStringLiteral("exports"))).absolutePath();
    const QString folder = QDir(temp).filePath(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The answers go to the folder, then to its parent, then to the folder again, so each later
    // proposal must follow the export just before it and not the first one.
    prompts_.savePaths = {folder + QStringLiteral("/first.svg"), TempPath(QStringLiteral("second")),
                          folder + QStringLiteral("/third")};
    // AskExport alone is enough to remember the folder; no picture is exported here.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(docview::AskExport(nullptr, false));
    // Renaming takes away the folder of the third answer, so the fourth question has to fall back
    // to the bare name.
    ASSERT_TRUE(QDir(temp).rename(QStringLiteral("exports"), QStringLiteral("gone")));
    prompts_.savePaths = {TempPath(QStringLiteral("fourth"))};
    ASSERT_TRUE(docview::AskExport(nullptr, false));
    const QString maze = QStringLiteral("maze");
    std::vector<QString> proposed;
    for (const platform::SaveRequest& request : prompts_.saveRequests) proposed.push_back(request.proposedPath);
    EXPECT_EQ(proposed, (std::vector<QString>{maze, QDir(folder).filePath(maze), QDir(temp).filePath(maze),
                                              maze}))
        << "nothing exported yet; then the last export's folder; at last that folder is gone";
}

namespace {

// Qt's own save dialog in place of the fake prompts, for as long as it lives.
class RealSaveDialog {
public:
    // Install() hands back the prompts that were in place; they are kept here and put back by the
    // destructor, also when an ASSERT leaves the test early.
    RealSaveDialog() : fake_(platform::Prompts::Install(nullptr)) {}
    ~RealSaveDialog() { platform::Prompts::Install(fake_); }
    // Not copyable, because a copy's destructor would install the fake prompts a second time,
    // perhaps while the real dialog is still wanted.
    RealSaveDialog(const RealSaveDialog&) = delete;
    RealSaveDialog& operator=(const RealSaveDialog&) = delete;

private:
    platform::Prompts* fake_;
};

// Asks for an export in the save dialog, choosing file type `chosen` and
// the name `path` there and saving; `shown` gets the file types it offered.
std::optional<docview::ExportChoice> ExportThroughTheDialog(int chosen, const QString& path, QStringList& shown) {
    // `shown` can be captured by reference because AskExport does not return before the dialog has
    // closed.
    gui_test::OnNextModal([chosen, path, &shown](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // Found by the object name Qt gives this box in its own widget dialog, so a native dialog
        // of the platform would not do here.
        auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int k = 0; k < types->count(); ++k) shown << types->itemText(k);
        files->selectNameFilter(files->nameFilters().value(chosen));
        files->selectFile(path);
        // QFileDialog makes accept() protected. The call through QDialog, where it is public,
        // still runs QFileDialog's version because it is virtual.
        static_cast<QDialog*>(files)->accept();  // as the save button does
    });
    // Asked with the solution hidden, so a choice with the solution can come from the file type
    // alone.
    return docview::AskExport(nullptr, false);
}

// What choosing one file type must give; a row's position in the table is the index of the type
// chosen.
struct FileTypeRow {
    docview::ExportFormat format;
    bool withSolution;
    const char* extension;
};

} // namespace

// The dialog offers the formats of the table the window exports, each plain
// and with the solution, in the window's language; each type chosen for a
// name without an extension gives its format, the solution or not, and the
// format's extension.
TEST_F(MazeMarksTest, ExportDialogOffersTheTablesFormatsPlainAndWithTheSolution) {
    const QStringList chinese = {"PNG 图像(*.png)",  "PNG 图像，含解答(*.png)", "SVG 矢量图(*.svg)",
                                 "SVG 矢量图，含解答(*.svg)", "PDF 文档(*.pdf)",   "PDF 文档，含解答(*.pdf)"};
    // In the same order as the names above, as k picks both the file type and the row. For k = 3
    // the name "sheet3" must give SVG with the solution and end in "sheet3.svg".
    const FileTypeRow rows[] = {
        {docview::ExportFormat::Png, false, "png"}, {docview::ExportFormat::Png, true, "png"},
        {docview::ExportFormat::Svg, false, "svg"}, {docview::ExportFormat::Svg, true, "svg"},
        {docview::ExportFormat::Pdf, false, "pdf"}, {docview::ExportFormat::Pdf, true, "pdf"},
    };
    // Lives to the end of the test, so the English dialog below is Qt's own as well.
    const RealSaveDialog dialog;
    for (int k = 0; k < int(std::size(rows)); ++k) {
        const QString name = TempPath(QStringLiteral("sheet%1").arg(k));
        QStringList shown;
        const std::optional<docview::ExportChoice> choice = ExportThroughTheDialog(k, name, shown);
        EXPECT_EQ(shown, chinese) << k;
        ASSERT_TRUE(choice) << k;
        EXPECT_EQ(choice->format, rows[k].format) << k;
        EXPECT_EQ(choice->withSolution, rows[k].withSolution) << k;
        EXPECT_EQ(QString::fromStdString(choice->path), name + QLatin1Char('.') + QLatin1String(rows[k].extension));
    }

    const std::unique_ptr<QTranslator> english = res::LoadTranslation(res::Language::English);
    ASSERT_NE(english, nullptr);
    // The translator must be installed before the dialog is asked for, as its file types are put
    // into words then. It is removed before the results are checked, so that later tests see the
    // window's usual language.
    QCoreApplication::installTranslator(english.get());
    QStringList shown;
    const std::optional<docview::ExportChoice> choice =
        ExportThroughTheDialog(0, TempPath(QStringLiteral("sheet")), shown);
    QCoreApplication::removeTranslator(english.get());
    EXPECT_EQ(shown, (QStringList{"PNG Images (*.png)", "PNG Images with the Solution (*.png)",
                                  "SVG Vector Images (*.svg)", "SVG Vector Images with the Solution (*.svg)",
                                  "PDF Documents (*.pdf)", "PDF Documents with the Solution (*.pdf)"}));
    EXPECT_TRUE(choice);
}
