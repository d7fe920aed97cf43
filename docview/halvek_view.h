#pragma once

#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "docview/maze_origin.h"
#include "docview/picture_export.h"
#include "docview/shape_choice.h"
#include "docview/shaped_picture.h"
#include "maze/carve/algorithm.h"
#include "maze/carved_maze.h"
#include "maze/maze_marks.h"
#include "maze/maze_parameters.h"
#include "platform/framework/background_task.h"
#include "platform/framework/command_table.h"
#include "platform/framework/scroll_view.h"
#include "platform/raster/color.h"
#include "platform/raster/raster.h"
#include "platform/raster/surface.h"

class QPrinter;
class QShortcut;
class QTimer;

namespace docview {
class MazePlay;
}
namespace shape {
struct Point;
}

// The scrolling view over the maze picture. It owns the carved maze and its
// picture, a raster selected into a memory surface, made once per maze, and
// paints by copying the visible block. Making a picture and saving it run
// on a second thread while the window keeps answering.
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

    // Carves a new maze with `algorithm`, seeded from the clock, opens
    // `braidPercent` % of its dead ends (none: a perfect maze), and makes
    // its picture of (width + 30) × (height + 30) pixels, and returns when
    // that is done. A `shape` other than the plain rectangle makes a maze
    // over that shape's graph instead; when that cannot be (an algorithm
    // for square grids only, an outline that cannot be read or has no room
    // for a maze, too many cells) a message says why and the view stays
    // as it was. Meanwhile the window repaints,
    // shows the progress in its status bar and a wait cursor, and Esc
    // cancels, which leaves the view as it was. The parameters must pass
    // CheckParameters. When the maze or its picture cannot be had, "Memory
    // Error!" is shown and the view holds no picture.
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
    // maze. A new maze keeps the doors that fit its grid.
    const maze::Doors& Doors() const { return doors_; }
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

    // Whether the last print or direct print reached the printer.
    bool LastPrintSucceeded() const { return lastPrintOk_; }

    // The carved maze the picture shows; null when there is no picture or
    // it shows a maze of another shape.
    const maze::CarvedMaze* Maze() const { return Picture() != nullptr ? carved_.get() : nullptr; }
    // The maze of any shape the picture shows; null when there is no
    // picture or it shows the plain rectangle.
    const docview::ShapedPicture* Shaped() const { return Picture() != nullptr ? shaped_.get() : nullptr; }
    // Chooses the doors of the shaped maze shown and whether its solution
    // shows, and makes the picture again, as SetMarks does. False, after a
    // message saying why, when the doors have no path between them or
    // memory ran out; nothing changes then.
    bool SetShapeMarks(const docview::ShapeDoors& doors, bool showSolution);
    // How that maze was made; only while there is a picture.
    const docview::MazeOrigin& Origin() const { return origin_; }

    // The game of walking the maze shown (迷宫 > 走迷宫), null when none is
    // on. It starts at the entrance, placing the default doors of the
    // solution where the maze has none, and ends at Esc, at the command
    // again and with the maze.
    const docview::MazePlay* Play() const { return play_.get(); }

    // For the overview: the whole picture reduced to fit `size` with its
    // proportions kept (null without a picture), the part the window shows
    // as fractions of the picture, and centring the window on a point given
    // so. onShownChanged is called when the picture or that part changed.
    QImage OverviewImage(QSize size);
    QRectF ShownFraction() const;
    void CentreOn(QPointF fraction);
    std::function<void()> onShownChanged;

    // The finished picture; null before the first maze and after a failed one.
    const platform::Raster* Picture() const;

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
    void OnUpdateNeedsPicture(platform::CmdUI& ui);
    void OnMazeDoors();
    void OnMazeSolution();
    void OnMazeExport();
    void OnMazeStatistics();
    void OnUpdateMazeCommand(platform::CmdUI& ui);
    void OnMazePlay();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct NewPicture;
    void InstallPicture(NewPicture& made, const maze::MazeParameters& parameters);
    std::optional<QString> ExportShaped(const docview::ExportChoice& choice);
    void ShowShapeDoorsDialog();
    void ShowShapeStatistics();
    void ShowMessage(const QString& text);
    void ReleasePicture();
    // "Memory Error!", when a maze or its picture could not be had.
    void ShowMemoryError();
    void RunBusy(const char* message, platform::BackgroundTask::Work work);
    void ShowProgress();
    QImage PictureImage() const;
    bool PrintTo(QPrinter& printer);
    void FitPrinterOrientation();
    // The orientation the user turned the page to in print setup, which a
    // PDF export keeps too; none while the page follows the maze.
    std::optional<QPageLayout::Orientation> PdfOrientation() const;
    maze::MazeMarks Marks(bool withSolution) const;
    void StartPlay();
    void EndPlay();
    // After the walker was asked to move: keeps it in sight, and at the exit
    // says how the game went.
    void AfterPlayMove(bool moved);
    void ShowPlayStatus();
    // The picture shown changed: the overview's copy goes.
    void PictureChanged();
    // Between picture pixels and the content the view scrolls over.
    QPointF ToContent(const shape::Point& point) const;
    shape::Point FromContent(QPointF point) const;


    std::unique_ptr<platform::Surface> m_pMemDC;
    std::unique_ptr<platform::Raster> m_pBitmap;
    platform::Raster* m_pOldBitmap = nullptr;
    // What the picture was made from, so that it can be made again a band
    // at a time for saving.
    std::unique_ptr<maze::CarvedMaze> carved_;
    maze::MazeParameters pictureParameters_;
    docview::MazeOrigin origin_;
    platform::ColorRef pictureWindowColor_ = platform::kWhite;
    maze::Doors doors_;
    bool showSolution_ = false;
    std::vector<std::int32_t> solution_;  // the path once found for the current maze
    // The maze of another shape, instead of carved_, and the doors chosen
    // for such mazes, kept from one to the next as doors_ is.
    std::unique_ptr<docview::ShapedPicture> shaped_;
    docview::ShapeDoors shapeDoors_;

    platform::BackgroundTask* busyTask_ = nullptr;
    const char* busyMessage_ = nullptr;
    QTimer* progressTimer_;
    QShortcut* cancelKey_;
    QPrinter* printer_ = nullptr;
    bool lastPrintOk_ = false;
    bool orientationChosen_ = false;
    std::unique_ptr<docview::MazePlay> play_;
    QTimer* playClock_;
    QPointer<QLabel> playStatus_;  // the status bar's, which may go first
    QImage overviewImage_;  // the last one made, for its size
};
