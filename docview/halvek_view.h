#pragma once

#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "docview/chosen_doors.h"
#include "docview/maze_origin.h"
#include "docview/picture_export.h"
#include "docview/shape_choice.h"
#include "docview/shaped_picture.h"
#include "docview/shown_maze.h"
#include "maze/carve/algorithm.h"
#include "maze/carved_maze.h"
#include "maze/maze_parameters.h"
#include "platform/framework/background_task.h"
#include "platform/framework/command_table.h"
#include "platform/framework/scroll_view.h"
#include "platform/raster/band_source.h"
#include "platform/pages/page_source.h"
#include "platform/raster/color.h"
#include "shape/picture_room.h"

class QPrinter;
class QShortcut;
class QTimer;

namespace docview {
class MazeCanvas;
class MazePlay;
}
namespace shape {
struct Point;
}

// The scrolling view over the maze picture, at any zoom. It keeps the maze,
// its doors and its solution, never a whole picture: what is in sight is
// made from the maze in tiles (MazeCanvas), which share the maze with the
// view. Carving and saving run on a second thread while the window keeps
// answering.
class CHalvekView : public platform::CommandTable<CHalvekView, platform::ScrollView> {
public:
    explicit CHalvekView(QWidget* parent = nullptr);
    ~CHalvekView() override;

    // The printer that print, print preview and direct print use; the
    // caller keeps it alive for the view's lifetime.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    // The print setup dialog on that printer, opened on the orientation
    // printing would use now. Turning the page there keeps the new
    // orientation for every maze after; until then print, preview and
    // direct print turn the page the way the maze shows larger. False when
    // cancelled or there is no printer.
    bool AskPrintSetup();
    // Whether the user turned the page in print setup.
    bool PrinterOrientationChosen() const { return orientationChosen_; }
    // The maze shown, with its marks, as a page of the printer's layout as
    // it is now (a blank page before any maze); it shares the maze, so a
    // new one leaves it whole.
    std::shared_ptr<const platform::PageSource> Pages() const;
    // Shows `pages` in the print preview in place of the view. Its print
    // command ends the preview and runs `print`, or without one asks for
    // the printer and prints every page; saving as PDF asks for a path and
    // writes every page there, titled `title`.
    void ShowPreview(std::shared_ptr<const platform::PageSource> pages, std::function<void()> print,
                     const QString& title);

    // Carves a new maze with `algorithm`, seeded from the clock, opens
    // `braidPercent` % of its dead ends (none: a perfect maze), and shows
    // its picture of (width + 30) × (height + 30) pixels from its top-left
    // corner, and returns when that is done. A `shape` other than the plain rectangle makes a maze
    // over that shape's graph instead; when that cannot be (an algorithm
    // for square grids only, an outline that cannot be read or has no room
    // for a maze, too many cells) a message says why and the view stays
    // as it was. Meanwhile the window repaints,
    // shows the progress in its status bar and a wait cursor, and Esc
    // cancels, which leaves the view as it was. The parameters must pass
    // CheckParameters. When the maze cannot be had, "Memory Error!" is
    // shown and the view holds no picture.
    void GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows,
                      maze::Algorithm algorithm = maze::Algorithm::Backtracker, int braidPercent = 0,
                      const docview::ShapeOptions& shape = {});

    // Writes the picture to `path` as a bitmap for a display of
    // `displayDepth` bits, streamed from the maze, the window answering
    // meanwhile as while generating. Esc cancels (the result says Cancelled
    // and any file at `path` is left as it was). There must be a picture.
    bmp::WriteResult SavePicture(int displayDepth, const std::string& path);

    // The doors in the outer wall and whether the solution shows: what the
    // picture, its saved bitmap, its printout and its preview mark on the
    // maze. A new maze keeps the doors that fit its grid. These are the
    // square grid's doors; ChosenShapeDoors those of other shapes.
    const maze::Doors& Doors() const { return chosen_.square; }
    bool SolutionShown() const { return showSolution_; }
    // Sets both and makes the picture again from the maze, without carving
    // again, the window answering meanwhile. The doors must fit the grid.
    // Esc cancels, which leaves the view as it was.
    void SetMarks(const maze::Doors& doors, bool showSolution);

    // Writes the picture with the doors, and the solution when asked, to
    // `path` as a PNG (at the depth the picture follows), SVG or PDF file,
    // the window answering meanwhile. Returns the failure in Chinese, or
    // nothing when written or cancelled. There must be a picture.
    std::optional<QString> ExportPicture(const docview::ExportChoice& choice);

    // Whether a generation or a save is running.
    bool IsBusy() const { return busyTask_ != nullptr; }
    // Runs `work` on its own thread and returns once it has ended, keeping
    // the window answering, `message` in the status bar, Esc asking the
    // work to stop and the commands that need the picture disabled.
    void RunBusy(const char* message, platform::BackgroundTask::Work work);

    // Whether the last print or direct print reached the printer.
    bool LastPrintSucceeded() const { return lastPrintOk_; }

    // For callers that read a maze of one kind itself (the view never
    // asks): the square grid's carved maze shown, or the maze of another
    // shape shown; null when there is no picture or it is of the other
    // kind. Either lasts until the next maze or change of the marks.
    const maze::CarvedMaze* Maze() const;
    const docview::ShapedPicture* Shaped() const;
    // Chooses the doors of mazes of other shapes and whether the solution
    // shows, and makes the picture again, as SetMarks does. False, after a
    // message saying why, when the doors have no path between them or
    // memory ran out; nothing changes then.
    bool SetShapeMarks(const docview::ShapeDoors& doors, bool showSolution);
    // The doors chosen for mazes of other shapes, kept from one to the next.
    const docview::ShapeDoors& ChosenShapeDoors() const { return chosen_.shaped; }
    // How that maze was made; only while there is a picture.
    const docview::MazeOrigin& Origin() const { return ShownSetting().origin; }

    // Whether a maze shows: not before the first maze, nor after a failed one.
    bool HasPicture() const { return picture_ != nullptr; }
    // The picture shown, made a band at a time, with the doors and the
    // solution as they show; null without one. A new maze or new marks
    // replace it.
    const platform::BandSource* PictureBands() const { return picture_.get(); }
    // The display depth the picture's colours follow.
    int PictureDepth() const { return ShownSetting().depth; }

    // The zoom the picture shows at: 1 shows a picture pixel on a screen
    // pixel. The first maze shows at 1, a later one at the zoom chosen
    // (within its own limits), and every maze whole while 适合窗口 is on.
    double Zoom() const;
    // Shows the picture at `zoom`, kept between the fit of the picture and
    // the largest zoom, with the picture point at `anchor` (view pixels in
    // the viewport) staying where it is. Turns 适合窗口 off.
    void ZoomAbout(double zoom, QPoint anchor);
    // Whether 适合窗口 is on: every new maze and every change of the view's
    // size then shows the whole picture. Kept in the settings.
    bool FitsWindow() const;
    void SetFitsWindow(bool on);
    // Whether the user is walking the maze, which takes the arrow keys
    // from scrolling.
    bool Playing() const { return play_ != nullptr; }
    // The game of walking the maze shown (迷宫 > 走迷宫), null when none is
    // on. It starts at the entrance, placing the default doors of the
    // solution where the maze has none, and ends at Esc, at the command
    // again and with the maze.
    const docview::MazePlay* Play() const { return play_.get(); }

    // For the overview: the whole picture reduced to fit `size` with its
    // proportions kept (null until made), the part the window shows as
    // fractions of the picture, and centring the window on a point given
    // so. onShownChanged is called when the picture, its overview or that
    // part changed.
    QImage OverviewImage(QSize size);
    QRectF ShownFraction() const;
    void CentreOn(QPointF fraction);
    std::function<void()> onShownChanged;

    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override;
    // The whole picture, scaled to fit `page` with its proportions kept.
    void OnPrint(QPainter& painter, const QRect& page) override;

    static std::span<const platform::CommandEntry<CHalvekView>> Commands();

    std::int32_t m_nPictureWidth = 0;
    std::int32_t m_nPictureHeight = 0;

protected:
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePreview();
    void OnFilePoster();
    void OnUpdateNeedsPicture(platform::CmdUI& ui);
    void OnMazeDoors();
    void OnMazeSolution();
    void OnMazeExport();
    void OnMazeStatistics();
    void OnUpdateMazeCommand(platform::CmdUI& ui);
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewZoomActual();
    void OnViewZoomFit();
    // The zoom commands need a picture; 适合窗口 shows whether it is on.
    void OnUpdateZoomCommand(platform::CmdUI& ui);
    void OnMazePlay();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InstallMaze(const docview::ShownMaze::Made& made, const maze::MazeParameters& parameters);
    // Puts `doors` and the solution, shown or not, on the maze shown, as
    // SetShapeMarks says.
    bool ApplyMarks(const docview::ChosenDoors& doors, bool showSolution);
    // The setting of the maze shown, or of none before the first maze.
    const docview::ShownMaze::Setting& ShownSetting() const;
    void ShowMessage(const QString& text);
    void ReleasePicture();
    // "Memory Error!", when a maze or its picture could not be had.
    void ShowMemoryError();
    void ShowProgress();
    bool PrintTo(QPrinter& printer);
    std::shared_ptr<const platform::PageSource> PagesOn(const QPageLayout& layout) const;
    // Both keep `pages` alive while they work, the preview may go meanwhile.
    void SavePagesPdf(std::shared_ptr<const platform::PageSource> pages, const QString& title);
    void PrintPagesAsked(std::shared_ptr<const platform::PageSource> pages);
    void ShowPrintFailed();
    void FitPrinterOrientation();
    // The orientation the user turned the page to in print setup, which a
    // PDF export keeps too; none while the page follows the maze.
    std::optional<QPageLayout::Orientation> PdfOrientation() const;
    void ShowPicture(std::shared_ptr<const platform::BandSource> picture,
                     std::shared_ptr<const docview::ShownMaze> maze = nullptr, bool withSolution = false);
    // The least zoom: the fit of the picture, or 1 when that is larger.
    double SmallestZoom() const;
    double ClampedZoom(double zoom) const;
    // Sets the zoom and the scroll area, and scrolls so that `zoomed` (view
    // pixels from the zoomed picture's corner) lands at `anchor`.
    void ApplyZoom(double zoom, QPointF zoomed, QPoint anchor);
    void ApplyFit();
    void ScrollBy(QPoint delta);
    void UpdatePanCursor();
    void ShowZoomInStatusBar();
    void ShowRoomInStatusBar(shape::PictureRoom room, std::int32_t wallWidth);
    void StartPlay();
    // Ends the game; doors it placed for the walk are no longer chosen.
    void EndPlay();
    // Esc or 走迷宫 again: the game ends and the picture shows the doors
    // chosen before it again.
    void StopPlay();
    // After the walker was asked to move: keeps it in sight, and at the exit
    // says how the game went.
    void AfterPlayMove(bool moved);
    void ShowPlayStatus();
    bool PlayKey(QKeyEvent* event);
    // Between picture pixels and the zoomed content the view scrolls over.
    QPointF ToContent(const shape::Point& point) const;
    shape::Point FromContent(QPointF point) const;
    // The picture point under `position` in the viewport.
    shape::Point PictureUnder(QPointF position) const;

    std::unique_ptr<docview::MazeCanvas> canvas_;
    std::shared_ptr<const platform::BandSource> picture_;
    mutable std::optional<bool> fitsWindow_;  // read from the settings when first asked
    bool spaceHeld_ = false;
    // While dragging the picture: the last mouse position in the viewport.
    std::optional<QPoint> dragFrom_;
    QPointer<QLabel> zoomPane_;  // the status bar's, which may go first
    // What the picture is made from, shared with the tiles being made;
    // set exactly while picture_ is.
    std::shared_ptr<const docview::ShownMaze> shown_;
    // The doors chosen for each kind of maze and 最难, kept from one maze
    // to the next.
    docview::ChosenDoors chosen_;
    bool showSolution_ = false;

    platform::BackgroundTask* busyTask_ = nullptr;
    const char* busyMessage_ = nullptr;
    QTimer* progressTimer_;
    QShortcut* cancelKey_;
    QPrinter* printer_ = nullptr;
    bool lastPrintOk_ = false;
    // The poster's pages across and down, as last asked for.
    int posterColumns_ = 2;
    int posterRows_ = 2;
    bool orientationChosen_ = false;
    std::unique_ptr<docview::MazePlay> play_;
    // The doors chosen before the game placed its own for the walk; they are
    // chosen again when it ends, so that doors the user never chose do not
    // go on to later mazes.
    std::optional<docview::ChosenDoors> doorsBeforePlay_;
    QTimer* playClock_;
    QPointer<QLabel> playStatus_;  // the status bar's, which may go first
};
