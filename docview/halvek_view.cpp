/*
 * Shows one maze and runs the work done on it: making, marking, saving, exporting, printing and
 * playing. Long work goes through RunBusy, which puts it on a background task and spins a nested
 * event loop, so methods check IsBusy before they start it. A result is installed back on the
 * window's thread, where picture_, shown_, chosen_ and showSolution_ are changed together once the
 * work has succeeded. Drawing, zooming and scrolling go through the canvas, whose zoomed
 * coordinates the scroll bars follow. A game lies on top of the picture, takes keys and the left
 * button first, and may borrow chosen_ until it ends.
 */
#include "docview/halvek_view.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "docview/doors_dialog_base.h"
#include "docview/poster_dialog.h"
#include "docview/maze_canvas.h"
#include "docview/maze_play.h"
#include "docview/maze_page_source.h"
#include "docview/shaped_picture.h"
#include "docview/square_picture.h"
#include "docview/statistics_dialog.h"
#include "maze/clock_seed.h"
#include "maze/solution_path.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/document.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/print_job.h"
#include "platform/framework/print_preview_pane.h"
#include "platform/framework/prompts.h"
#include "platform/raster/display_format.h"
#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/poster_pages.h"
#include "render/picture.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace {

constexpr QSize kEmptyScrollSize(10000, 10000);
constexpr int kProgressEveryMs = 100;
constexpr int kPlayClockMs = 1000;
constexpr qreal kPointsPerInch = 72;
// The key under which FitsWindow reads the setting and SetFitsWindow writes it.
constexpr const char* kFitWindowKey = "View/FitWindow";
// One notch of a mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int kWheelNotch = 120;

} // namespace

std::span<const platform::CommandEntry<CHalvekView>> CHalvekView::Commands() {
    using platform::Row;
    // Static, as the span returned outlives the call.
    static constexpr platform::CommandEntry<CHalvekView> kTable[] = {
        Row(platform::kIdFilePrint, &CHalvekView::OnFilePrint, &CHalvekView::OnUpdateNeedsPicture),
        Row(platform::kIdFilePrintDirect, &CHalvekView::OnFilePrintDirect, &CHalvekView::OnUpdateNeedsPicture),
        Row(platform::kIdFilePrintPreview, &CHalvekView::OnFilePreview, &CHalvekView::OnUpdateNeedsPicture),
        Row(res::kIdMazeDoors, &CHalvekView::OnMazeDoors, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdMazeSolution, &CHalvekView::OnMazeSolution, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdMazeExport, &CHalvekView::OnMazeExport, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdMazeStatistics, &CHalvekView::OnMazeStatistics, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdMazePlay, &CHalvekView::OnMazePlay, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdMazePoster, &CHalvekView::OnFilePoster, &CHalvekView::OnUpdateMazeCommand),
        Row(res::kIdViewZoomIn, &CHalvekView::OnViewZoomIn, &CHalvekView::OnUpdateZoomCommand),
        Row(res::kIdViewZoomOut, &CHalvekView::OnViewZoomOut, &CHalvekView::OnUpdateZoomCommand),
        Row(res::kIdViewZoomActual, &CHalvekView::OnViewZoomActual, &CHalvekView::OnUpdateZoomCommand),
        Row(res::kIdViewZoomFit, &CHalvekView::OnViewZoomFit, &CHalvekView::OnUpdateZoomCommand),
    };
    return kTable;
}

CHalvekView::CHalvekView(QWidget* parent)
    : CommandTable(parent),
      canvas_(std::make_unique<docview::MazeCanvas>()),
      progressTimer_(new QTimer(this)),
      cancelKey_(new QShortcut(QKeySequence(Qt::Key_Escape), this)),
      playClock_(new QTimer(this)) {
    SetScrollSizes(kEmptyScrollSize);
    // The overview is made with the tiles, so it may have arrived too.
    canvas_->onTilesReady = [this] {
        viewport()->update();
        if (onShownChanged) onShownChanged();
    };
    playClock_->setInterval(kPlayClockMs);
    connect(playClock_, &QTimer::timeout, this, &CHalvekView::ShowPlayStatus);
    progressTimer_->setInterval(kProgressEveryMs);
    connect(progressTimer_, &QTimer::timeout, this, &CHalvekView::ShowProgress);
    cancelKey_->setContext(Qt::WindowShortcut);
    // Enabled by RunBusy for the length of a task. Left on, the shortcut would take Esc before
    // keyPressEvent sees it, and PlayKey could not end a game with it.
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] {
        if (busyTask_ != nullptr) busyTask_->Cancel();
    });
}

CHalvekView::~CHalvekView() {
    // The callback is cleared before the canvas goes, so that tiles that finish during the
    // destruction do not call into a view that is half gone.
    play_.reset();
    canvas_->onTilesReady = nullptr;
    canvas_.reset();
}

void CHalvekView::ReleasePicture() {
    // Ends the game while its maze is still held; this also puts back the doors chosen before the
    // game.
    EndPlay();
    ShowPicture(nullptr);
    shown_.reset();
}

// The tiles of the last picture are forgotten; those being made finish on
// the maze they share.
void CHalvekView::ShowPicture(std::shared_ptr<const platform::BandSource> picture,
                              std::shared_ptr<const docview::ShownMaze> maze, bool withSolution) {
    picture_ = std::move(picture);
    docview::MazeCanvas::OverviewMarks marks;
    // Where its cells are too small to see in the overview, the maze's
    // outline, doors and solution show it there.
    if (maze) {
        // The closure owns a share of the maze, so the marks can still be painted after the view
        // has moved on to another. At 10 pixels a cell and a scale of 0.1 a cell is 1 pixel in the
        // overview, and the landmarks are drawn if that is below kLandmarkCellPixels.
        marks = [maze = std::move(maze), withSolution](QPainter& painter, double scale) {
            if (maze->CellPixels() * scale < docview::kLandmarkCellPixels)
                docview::PaintLandmarks(painter, scale, maze->LandmarksOf(withSolution));
        };
    }
    canvas_->SetPicture(picture_, std::move(marks));
    if (zoomPane_ != nullptr) zoomPane_->setVisible(picture_ != nullptr);
    viewport()->update();
    if (onShownChanged) onShownChanged();
}

void CHalvekView::GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows,
                               maze::Algorithm algorithm, int braidPercent, const docview::ShapeOptions& shape) {
    const maze::MazeParameters parameters{width, height, cols, rows};
    // A busy view or bad parameters end the call without a message, and the old maze stays.
    if (IsBusy() || maze::CheckParameters(parameters) != maze::ParameterError::None) return;
    // The picture is in the display's colours of the time.
    docview::ShownMaze::Request request;
    // The seed, colour and depth are taken here, before the work starts, so the task works from a
    // finished request. A fresh clock seed is what makes the same parameters give another maze.
    request.setting = {parameters, {algorithm, maze::ClockSeed(), braidPercent}, platform::SystemWindowColor(),
                       platform::DisplayFormat(platform::DisplayDepth()).depth()};
    request.shape = shape;
    // During a game chosen_ may hold doors placed for the walk; the new maze gets those chosen
    // before it.
    request.doors = doorsBeforePlay_.value_or(chosen_);
    request.withSolution = showSolution_;
    docview::ShownMaze::Made made;
    shape::PictureRoom room = shape::PictureRoom::Enough;
    RunBusy(res::texts::kGenerating, [&made, &room, &request](platform::TaskControl& control) {
        // What Report returns goes back to Make as the callback's answer, so progress and stopping
        // share one call.
        made = docview::ShownMaze::Make(
            request, [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total); });
        if (made.outcome == docview::ShownMaze::Outcome::Made)
            room = shape::RoomInPicture(request.shape.kind, request.setting.parameters, request.shape.wallWidth);
    });
    // Cancelled and refused work leaves the old maze, its picture and any game as they were. Any
    // other outcome goes to InstallMaze, which tells a missing maze as a lack of memory.
    if (made.outcome == docview::ShownMaze::Outcome::Cancelled) return;
    if (made.outcome == docview::ShownMaze::Outcome::Refused) {
        ShowMessage(made.refusal);
        return;
    }
    InstallMaze(made, parameters);
    // Comes after RunBusy has ended, because that clears the status bar and would wipe this text.
    if (HasPicture()) ShowRoomInStatusBar(room, shape.wallWidth);
}

// The picture that shows no maze says why, where it stays in sight without
// a box to close.
void CHalvekView::ShowRoomInStatusBar(shape::PictureRoom room, std::int32_t wallWidth) {
    auto* status = window()->findChild<QStatusBar*>();
    // A view in a window without a status bar stays silent.
    if (status == nullptr) return;
    switch (room) {
    case shape::PictureRoom::Enough: return;
    case shape::PictureRoom::CellsBelowAPixel: return status->showMessage(res::texts::Text(res::texts::kCellsBelowAPixel));
    case shape::PictureRoom::WallsMeet:
        return status->showMessage(res::texts::Text(res::texts::kWallsMeet).arg(wallWidth));
    }
}

// The old maze goes first, as every new maze replaces the last whether or
// not it was made.
void CHalvekView::InstallMaze(const docview::ShownMaze::Made& made, const maze::MazeParameters& parameters) {
    // The size comes from the parameters, not from the maze, so it is known even if no picture
    // could be made, and the scroll range below can use it.
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    m_nPictureWidth = size.width;
    m_nPictureHeight = size.height;
    // Has to come before chosen_ is set: ending a game writes the earlier doors into chosen_ and
    // would overwrite those of the new maze.
    ReleasePicture();
    std::shared_ptr<const platform::BandSource> picture;
    if (made.maze) picture = made.maze->Bands(showSolution_);
    // shown_ and chosen_ change only with a picture in hand. Without one shown_ stays empty after
    // ReleasePicture, so no maze is held that the view does not show.
    if (picture) {
        shown_ = made.maze;
        chosen_ = made.doors;
    }
    ShowPicture(std::move(picture), shown_, showSolution_);
    if (!picture_) {
        SetScrollSizes(QSize(m_nPictureWidth, m_nPictureHeight));
        ShowMemoryError();
        return;
    }
    // A new maze shows from its top-left corner.
    if (FitsWindow()) ApplyFit();
    else ApplyZoom(ClampedZoom(canvas_->Zoom()), QPointF(0, 0), QPoint(0, 0));
}

void CHalvekView::ShowMemoryError() {
    platform::Prompts::Current().Message(window(), res::texts::Text(res::texts::kMemoryError),
                                         platform::MessageIcon::None);
}

void CHalvekView::ShowMessage(const QString& text) {
    platform::Prompts::Current().Message(window(), text, platform::MessageIcon::Warning);
}

bmp::WriteResult CHalvekView::SavePicture(int displayDepth, const std::string& path) {
    // Starts as cancelled, so a view that is busy or empty makes the document's save stop without
    // a failure message.
    bmp::WriteResult result{bmp::WriteResult::Status::Cancelled, {}, 0};
    if (IsBusy() || !HasPicture()) return result;
    // The picture shown, made again from the maze a band at a time.
    const std::shared_ptr<const platform::BandSource> shown = picture_;
    // The shared pointer above keeps the bands alive for the task, whatever happens to picture_
    // while the event loop runs.
    const platform::BandSource& bands = *shown;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        result = bmp::WriteBitmapFile(bands, displayDepth, path, [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total);
        });
    });
    return result;
}

void CHalvekView::SetMarks(const maze::Doors& doors, bool showSolution) {
    // Starts from the current choice so that the doors of the other kind of maze, and whether the
    // hardest are chosen, are kept.
    docview::ChosenDoors chosen = chosen_;
    chosen.square = doors;
    ApplyMarks(chosen, showSolution);
}

bool CHalvekView::SetShapeMarks(const docview::ShapeDoors& doors, bool showSolution) {
    docview::ChosenDoors chosen = chosen_;
    chosen.shaped = doors;
    return ApplyMarks(chosen, showSolution);
}

// Makes a marked copy of the maze on the task and swaps it in once its picture exists. On every
// false return the picture, chosen_ and showSolution_ are untouched, so callers need not undo
// anything.
bool CHalvekView::ApplyMarks(const docview::ChosenDoors& doors, bool showSolution) {
    if (IsBusy() || !HasPicture()) return false;
    docview::ShownMaze::Marked marked;
    bool cancelled = false;
    RunBusy(res::texts::kDrawing, [&](platform::TaskControl& control) {
        marked = shown_->WithMarks(doors, showSolution);
        cancelled = control.Cancelled();
    });
    // A cancel throws the result away even if the work had already finished.
    if (cancelled) return false;
    if (marked.result == docview::ShownMaze::MarkResult::NoPath) {
        ShowMessage(res::texts::Text(res::texts::kShapeNoPath));
        return false;
    }
    std::shared_ptr<const platform::BandSource> picture;
    if (marked.maze) picture = marked.maze->Bands(showSolution);
    if (!picture) {
        ShowMemoryError();
        return false;
    }
    ShowPicture(std::move(picture), marked.maze, showSolution);
    // Compares the doors of the new maze with those of the old, so it must run before shown_ is
    // replaced. Showing the solution keeps the doors and the game goes on; moving a door ends it.
    // It must also come before chosen_ is set, since EndPlay may write the earlier doors there.
    if (marked.maze->WithDoors({}) != shown_->WithDoors({})) EndPlay();
    shown_ = std::move(marked.maze);
    // The doors are taken as the new maze gives them, with the request passed in for the rest.
    chosen_ = shown_->WithDoors(doors);
    showSolution_ = showSolution;
    return true;
}

const docview::ShownMaze::Setting& CHalvekView::ShownSetting() const {
    // Static, so that a reference can be returned when there is no maze.
    static const docview::ShownMaze::Setting kNoMaze;
    return shown_ ? shown_->setting() : kNoMaze;
}

const maze::CarvedMaze* CHalvekView::Maze() const {
    // The cast tells the kind of maze: it gives null for a shaped one and also when shown_ is
    // empty.
    const auto* square = dynamic_cast<const docview::SquarePicture*>(shown_.get());
    return square != nullptr ? &square->carved() : nullptr;
}

const docview::ShapedPicture* CHalvekView::Shaped() const {
    return dynamic_cast<const docview::ShapedPicture*>(shown_.get());
}

// A PDF's page is turned as a printout's: as the user turned it in print
// setup, or else the way the maze shows larger.
std::optional<QPageLayout::Orientation> CHalvekView::PdfOrientation() const {
    // An empty answer leaves the turn of the page to the export.
    if (!orientationChosen_ || printer_ == nullptr) return std::nullopt;
    return printer_->pageLayout().orientation();
}

std::optional<QString> CHalvekView::ExportPicture(const docview::ExportChoice& choice) {
    // An empty result means there is no failure to tell. It is what success gives, and also a busy
    // or empty view, so it does not prove that a file was written.
    if (IsBusy() || !HasPicture()) return std::nullopt;
    std::optional<QString> failure;
    // Read before the task starts, so the printer is asked on the window's thread.
    const std::optional<QPageLayout::Orientation> orientation = PdfOrientation();
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        failure = docview::WriteExport(
            choice, *shown_, [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total); },
            orientation);
    });
    return failure;
}

// Closing the window meanwhile cancels the work.
void CHalvekView::RunBusy(const char* message, platform::BackgroundTask::Work work) {
    QEventLoop loop;
    // The task lives in this call and its end quits the loop, so the caller gets control back when
    // the work is over and its captured locals are still there. busyTask_ holds one task, which is
    // why callers test IsBusy first.
    platform::BackgroundTask task(std::move(work), [&loop] { loop.quit(); });
    busyTask_ = &task;
    busyMessage_ = message;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cancelKey_->setEnabled(true);
    // The filter sees the window's Close event, which does not come to this view by itself.
    window()->installEventFilter(this);
    // Shown at once, so that the text does not wait for the timer's first tick.
    ShowProgress();
    progressTimer_->start();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
    // In Qt a quit before exec has no effect, so work that has already ended must skip the loop,
    // which might otherwise wait for good.
    if (task.IsRunning()) loop.exec();
    progressTimer_->stop();
    window()->removeEventFilter(this);
    cancelKey_->setEnabled(false);
    QApplication::restoreOverrideCursor();
    // The task is a local, so the pointer must not outlive this call. It is cleared before the
    // commands are updated, so they are judged without a task.
    busyTask_ = nullptr;
    if (auto* status = window()->findChild<QStatusBar*>()) status->clearMessage();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::ShowProgress() {
    auto* status = window()->findChild<QStatusBar*>();
    if (status == nullptr || busyTask_ == nullptr) return;
    // Work that cannot tell how far it is has no percentage in its text.
    QString text = res::texts::Text(busyMessage_);
    // The task counts in thousandths and the text shows hundredths: 500 reads as 50.
    if (text.contains(QLatin1String("%1"))) text = text.arg(busyTask_->Permille() / 10);
    status->showMessage(text);
}

bool CHalvekView::eventFilter(QObject* watched, QEvent* event) {
    // The close is not held back: the task is told to stop and the event goes on to the base
    // class.
    if (watched == window() && event->type() == QEvent::Close && busyTask_ != nullptr) busyTask_->Cancel();
    return platform::ScrollView::eventFilter(watched, event);
}

void CHalvekView::OnInitialUpdate() {
    platform::ScrollView::OnInitialUpdate();
    SetScrollSizes(kEmptyScrollSize);
}

// The painter's origin is the zoomed picture's top-left corner.
void CHalvekView::OnDraw(QPainter& painter) {
    if (GetDocument() == nullptr || !HasPicture()) return;
    // The part of the picture in the window. Scrolled to (100, 0) with a viewport of 800 by 600
    // and a zoomed picture of 500 by 400, it is 400 by 400 from (100, 0). When nothing is in sight
    // the canvas is not asked to paint.
    const QRect visible = QRect(GetDeviceScrollPosition(), viewport()->size()) & QRect(QPoint(0, 0), canvas_->ZoomedSize());
    if (!visible.isEmpty()) canvas_->Paint(painter, visible, visible.topLeft());
    if (play_) {
        const QRectF shown(QPointF(GetDeviceScrollPosition()), QSizeF(viewport()->size()));
        // The game draws in picture coordinates, so the window's corners are turned into those to
        // tell it which part is in sight.
        const shape::Point topLeft = FromContent(shown.topLeft()), bottomRight = FromContent(shown.bottomRight());
        play_->Paint(painter, [this](shape::Point point) { return ToContent(point); },
                     QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y)));
    }
}

// The maze as lines, not the raster: sharp at the printer's resolution and
// at every zoom step of the preview, with the doors and the solution as the
// view shows them.
void CHalvekView::OnPrint(QPainter& painter, const QRect& page) {
    if (!HasPicture() || page.isEmpty()) return;
    // The last argument is device pixels per point: on a 144 dpi device it is 2.
    render::PaintFitted(painter, shown_->Lines(showSolution_), page, painter.device()->logicalDpiX() / kPointsPerInch);
}

bool CHalvekView::PrintTo(QPrinter& printer) {
    // The pages are built for the printer's layout as it is now, so a change made in a dialog just
    // before is followed.
    lastPrintOk_ = platform::PrintPages(*PagesOn(printer.pageLayout()), printer);
    if (lastPrintOk_) return true;
    ShowPrintFailed();
    return false;
}

void CHalvekView::ShowPrintFailed() {
    platform::Prompts::Current().Message(window(), platform::strings::Text(platform::strings::kPrintFailed),
                                         platform::MessageIcon::Error);
}

// The same rule as the PDF export's, so that a maze prints as it exports,
// unless the user turned the page in print setup. Without a maze the page
// stays as it is.
void CHalvekView::FitPrinterOrientation() {
    if (printer_ == nullptr || orientationChosen_ || !HasPicture()) return;
    printer_->setPageOrientation(
        render::LargerOrientation(render::PictureSize(shown_->setting().parameters), printer_->pageLayout()));
}

bool CHalvekView::AskPrintSetup() {
    if (printer_ == nullptr) return false;
    FitPrinterOrientation();
    // Compared with the orientation after the dialog. An OK that leaves it alone does not count as
    // the user's choice, and later mazes may still turn the page.
    const QPageLayout::Orientation shown = printer_->pageLayout().orientation();
    if (!platform::Prompts::Current().AskPrintSetup(window(), *printer_)) return false;
    if (printer_->pageLayout().orientation() != shown) orientationChosen_ = true;
    return true;
}

// The print dialog opens on the orientation the page would take; what the
// user turns there holds for this printout only.
void CHalvekView::OnFilePrint() {
    // Cleared first, so that leaving early or cancelling the dialog counts as not printed.
    lastPrintOk_ = false;
    if (printer_ == nullptr) return;
    FitPrinterOrientation();
    if (!platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    PrintTo(*printer_);
}

void CHalvekView::OnFilePrintDirect() {
    lastPrintOk_ = false;
    if (printer_ == nullptr) return;
    FitPrinterOrientation();
    PrintTo(*printer_);
}

void CHalvekView::OnFilePreview() {
    if (printer_ == nullptr) {
        platform::Prompts::Current().Message(window(), platform::strings::Text(platform::strings::kCommandFailed),
                                             platform::MessageIcon::Error);
        return;
    }
    FitPrinterOrientation();
    // Printing from this preview goes back through OnFilePrint, which builds the pages again for
    // the paper the user picks there.
    ShowPreview(Pages(), [this] { OnFilePrint(); }, GetDocument() != nullptr ? GetDocument()->GetTitle() : QString());
}

std::shared_ptr<const platform::PageSource> CHalvekView::Pages() const {
    // Without a printer of its own the view takes the layout of a default one, so pages can still
    // be made.
    return PagesOn(printer_ != nullptr ? printer_->pageLayout() : QPrinter().pageLayout());
}

std::shared_ptr<const platform::PageSource> CHalvekView::PagesOn(const QPageLayout& layout) const {
    if (!HasPicture()) return std::make_shared<docview::MazePageSource>(layout);
    // The pages share the maze, so they keep showing it after the view has gone on to a new one.
    return std::make_shared<docview::MazePageSource>(layout, shown_, showSolution_);
}

void CHalvekView::ShowPreview(std::shared_ptr<const platform::PageSource> pages, std::function<void()> print,
                              const QString& title) {
    auto* frame = dynamic_cast<platform::FrameWindow*>(window());
    // The preview lives in the frame window, so a view placed in any other window can only tell
    // that the command failed.
    if (frame == nullptr) {
        platform::Prompts::Current().Message(window(), platform::strings::Text(platform::strings::kCommandFailed),
                                             platform::MessageIcon::Error);
        return;
    }
    auto* pane = new platform::PrintPreviewPane(pages, res::TableString, frame);
    pane->onClose = [frame] { frame->EndPreview(); };
    // Ending the preview deletes these handlers, so what they use after is
    // copied out first.
    pane->onPrint = [this, frame, pages, print = std::move(print)] {
        const std::function<void()> printing = print;
        const std::shared_ptr<const platform::PageSource> printed = pages;
        frame->EndPreview();
        // The maze's own preview brought a print function. A preview without one, such as a
        // workbook's, prints the pages it showed.
        if (printing) printing();
        else PrintPagesAsked(printed);
    };
    pane->onSavePdf = [this, pages, title] { SavePagesPdf(pages, title); };
    frame->StartPreview(pane);
}

// The maze across many pages, on the paper chosen in the print dialog,
// each page turned as the poster shows the maze larger. The pages only
// point at the view's maze, which stays as it is while they print: the
// window does not go on meanwhile.
void CHalvekView::OnFilePoster() {
    lastPrintOk_ = false;
    if (printer_ == nullptr || IsBusy() || !HasPicture()) return;
    CPosterDlg dialog(posterColumns_, posterRows_, window());
    if (dialog.exec() != QDialog::Accepted) return;
    // Stored before the print dialog, so that cancelling there still leaves these numbers for the
    // next poster.
    posterColumns_ = dialog.columns();
    posterRows_ = dialog.rows();
    if (!platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    render::PosterMaze maze;
    maze.picture = shown_->Lines(showSolution_);
    const auto pages = render::PosterPages::Make(
        maze, {posterColumns_, posterRows_, printer_->pageLayout().pageSize(), res::texts::Text(res::texts::kPosterLabel)});
    // Pages that could not be made count as a failed printout, and the printer is not started for
    // them.
    lastPrintOk_ = pages != nullptr && platform::PrintPages(*pages, *printer_);
    if (!lastPrintOk_) ShowPrintFailed();
}

// Pages printed as a save goes: on their own thread, the window answering,
// Esc stopping between pieces of a page.
void CHalvekView::PrintPagesAsked(std::shared_ptr<const platform::PageSource> pages) {
    lastPrintOk_ = false;
    // The tests run from left to right, so the print dialog opens only with a printer and no task
    // running.
    if (printer_ == nullptr || IsBusy() || !platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    bool printed = false;
    bool cancelled = false;
    RunBusy(res::texts::kPrinting, [&](platform::TaskControl& control) {
        // The callback answers whether to go on, so it turns the cancelled state round.
        printed = platform::PrintPages(*pages, *printer_, [&control] { return !control.Cancelled(); });
        cancelled = control.Cancelled();
    });
    lastPrintOk_ = printed;
    // A printout stopped by the user also comes back as not printed; the second flag keeps that
    // from being told as a failure.
    if (!printed && !cancelled) ShowPrintFailed();
}

// Asks where, then writes the pages the way a save goes: on its own thread,
// its progress in the status bar, Esc stopping it with no file left.
void CHalvekView::SavePagesPdf(std::shared_ptr<const platform::PageSource> pages, const QString& title) {
    if (IsBusy()) return;
    const platform::SaveRequest request{
        .title = platform::strings::Text(platform::strings::kSaveAsTitle),
        .filters = {res::texts::Text(formats::InfoOf(formats::Format::Pdf).filter)},
        .defaultSuffix = QStringLiteral("pdf"),
        .proposedPath = title.isEmpty() ? QStringLiteral("maze") : title};
    QString path = platform::Prompts::Current().AskSavePath(window(), request);
    if (path.isEmpty()) return;
    // A name typed without a suffix gets one: "book" becomes "book.pdf", while "book.txt" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    std::optional<QString> failure;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        failure = docview::WritePagesPdfFile(*pages, title, QFile::encodeName(path).toStdString(),
                                             [&control](std::int64_t done, std::int64_t total) {
                                                 return control.Report(done, total);
                                             });
    });
    // The writer's own text is shown; an empty result needs no message.
    if (failure) ShowMessage(*failure);
}

// Only a running task disables these items. Without a picture PagesOn still gives a page source,
// made from the layout alone.
void CHalvekView::OnUpdateNeedsPicture(platform::CmdUI& ui) { ui.enabled = !IsBusy(); }

// The hardest doors are looked for on the working thread: on a big maze
// they take two breadth-first searches.
void CHalvekView::OnMazeDoors() {
    if (IsBusy() || !HasPicture()) return;
    const std::unique_ptr<DoorsDialogBase> dialog = shown_->DoorsDialog(window());
    // Runs when the button is clicked, inside the dialog's own event loop. An empty result leaves
    // the dialog on the doors it had, after the message.
    dialog->SetHardestDoors([this]() -> std::optional<docview::ChosenDoors> {
        std::optional<docview::ChosenDoors> found;
        RunBusy(res::texts::kCounting, [&](platform::TaskControl&) { found = shown_->WithHardestDoors(chosen_); });
        if (!found) ShowMemoryError();
        return found;
    });
    // Setting the check in code does not emit clicked, so this marks the button without starting a
    // search.
    dialog->SetHardestChosen(chosen_.hardest);
    if (dialog->exec() != QDialog::Accepted) return;
    // Set before Chosen is called, because that replaces the doors and keeps the rest of what it
    // is given, this flag included.
    chosen_.hardest = dialog->hardestChosen();
    ApplyMarks(dialog->Chosen(chosen_), showSolution_);
}

// The figures are found on the working thread: on a big maze they take
// a breadth-first search or two.
void CHalvekView::OnMazeStatistics() {
    if (IsBusy() || !HasPicture()) return;
    docview::ShownMaze::Figures figures;
    bool cancelled = false;
    RunBusy(res::texts::kCounting, [&](platform::TaskControl& control) {
        figures = shown_->Statistics();
        cancelled = control.Cancelled();
    });
    if (cancelled) return;
    if (figures.result == maze::SolveResult::NoPath) return ShowMessage(res::texts::Text(res::texts::kShapeNoPath));
    // Any result other than a path or no path is told as a lack of memory.
    if (figures.result != maze::SolveResult::Found) return ShowMemoryError();
    CStatisticsDlg dialog(figures.rows, window());
    dialog.exec();
}

// Only the flag passed in is turned round. showSolution_ follows inside ApplyMarks once the new
// picture exists, so a cancel leaves the menu's check right.
void CHalvekView::OnMazeSolution() { ApplyMarks(chosen_, !showSolution_); }

void CHalvekView::OnMazeExport() {
    const std::optional<docview::ExportChoice> choice = docview::AskExport(window(), showSolution_);
    if (!choice) return;
    if (const std::optional<QString> failure = ExportPicture(*choice)) {
        platform::Prompts::Current().Message(window(), *failure, platform::MessageIcon::Error);
    }
}

// The maze commands need a maze; the solution's item shows whether it is shown.
void CHalvekView::OnUpdateMazeCommand(platform::CmdUI& ui) {
    ui.enabled = !IsBusy() && HasPicture();
    // One handler serves many items, so the checks are set by id and the others keep the check
    // state they came with.
    if (ui.id == res::kIdMazeSolution) ui.checked = showSolution_;
    if (ui.id == res::kIdMazePlay) ui.checked = play_ != nullptr;
}

double CHalvekView::Zoom() const { return canvas_->Zoom(); }

double CHalvekView::SmallestZoom() const {
    // A picture larger than the window may shrink to its fit, say 0.25; one with a fit of 3 stops
    // at 1, its true size. The viewport is measured without scroll bars, so their coming and going
    // does not change the answer.
    return std::min(1.0, docview::FitZoom(canvas_->PictureSize(), maximumViewportSize()));
}

double CHalvekView::ClampedZoom(double zoom) const { return std::clamp(zoom, SmallestZoom(), docview::kMaxZoom); }

void CHalvekView::ApplyZoom(double zoom, QPointF zoomed, QPoint anchor) {
    // Keeps one point of the picture under one pixel of the window. At zoom 1 with zoomed (300,
    // 200) and anchor (100, 50), going to zoom 2 puts that point at (600, 400), so the bars go to
    // 500 and 350. The picture point must be worked out before the zoom changes.
    const QPointF picturePoint = canvas_->ToPicture(zoomed);
    canvas_->SetZoom(zoom);
    // Comes before the bars are moved, because a scroll bar cuts a value to the range it has at
    // the time.
    SetScrollSizes(canvas_->ZoomedSize());
    const QPointF target = canvas_->ToZoomed(picturePoint) - QPointF(anchor);
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(target.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(target.y())));
    ShowZoomInStatusBar();
}

// The whole picture in the middle of the view, without scroll bars.
void CHalvekView::ApplyFit() {
    SetCentredWhenSmaller(true);
    // The fit is used as it comes, without ClampedZoom, and from the corner, as no point has to be
    // held.
    ApplyZoom(docview::FitZoom(canvas_->PictureSize(), maximumViewportSize()), QPointF(0, 0), QPoint(0, 0));
}

void CHalvekView::ZoomAbout(double zoom, QPoint anchor) {
    if (!HasPicture()) return;
    // Taken before the fit is switched off, as that can end the centring and shift the picture
    // under the anchor.
    const QPointF zoomed(GetDeviceScrollPosition() + anchor);
    // Zooming by hand leaves the fit, and the setting remembers it; otherwise the next resize
    // would undo the zoom.
    SetFitsWindow(false);
    ApplyZoom(ClampedZoom(zoom), zoomed, anchor);
}

bool CHalvekView::FitsWindow() const {
    // Read once and cached; a setting not stored yet counts as off.
    if (!fitsWindow_) fitsWindow_ = QSettings().value(QLatin1String(kFitWindowKey), false).toBool();
    return *fitsWindow_;
}

void CHalvekView::SetFitsWindow(bool on) {
    // Zooming calls this at each step, and the early return spares a write to the settings when
    // nothing changes.
    if (FitsWindow() == on) return;
    fitsWindow_ = on;
    QSettings().setValue(QLatin1String(kFitWindowKey), on);
    // ApplyFit turns the centring on itself, so only switching off needs it here.
    if (!on) SetCentredWhenSmaller(false);
    if (on && HasPicture()) ApplyFit();
}

// The zoom in percent, in a pane of the status bar left of the lock keys,
// shown while there is a picture.
void CHalvekView::ShowZoomInStatusBar() {
    // Made at the first zoom that finds a status bar; until then each call looks for one again.
    if (zoomPane_ == nullptr) {
        auto* status = window()->findChild<QStatusBar*>();
        if (status == nullptr) return;
        zoomPane_ = new QLabel(status);
        zoomPane_->setObjectName(QStringLiteral("ZoomPane"));
        zoomPane_->setAlignment(Qt::AlignCenter);
        status->insertPermanentWidget(0, zoomPane_);
    }
    // Zoom 1.5 reads as 150%, 0.125 as 12.5%, 0.0325 as 3.25% and 0.005 as 0.500%. The decimals
    // stop at three, so smaller zooms show fewer figures.
    const double percent = canvas_->Zoom() * 100;
    // Three figures below 100 %, so that the fit of a big maze reads as more than 0.
    const int decimals = percent >= 100 ? 0 : std::clamp(2 - static_cast<int>(std::floor(std::log10(percent))), 0, 3);
    zoomPane_->setText(QString::number(percent, 'f', decimals) + QLatin1Char('%'));
    zoomPane_->setVisible(HasPicture());
}

void CHalvekView::OnViewZoomIn() {
    // A command has no cursor position to go by, so the middle of the window stays in place.
    ZoomAbout(docview::ZoomStepIn(canvas_->Zoom()), viewport()->rect().center());
}

void CHalvekView::OnViewZoomOut() {
    ZoomAbout(docview::ZoomStepOut(canvas_->Zoom(), SmallestZoom()), viewport()->rect().center());
}

void CHalvekView::OnViewZoomActual() { ZoomAbout(1, viewport()->rect().center()); }

void CHalvekView::OnViewZoomFit() { SetFitsWindow(!FitsWindow()); }

void CHalvekView::OnUpdateZoomCommand(platform::CmdUI& ui) {
    // The fit is a setting, not an act on the picture, so it can be switched without one and takes
    // hold when the next maze is installed.
    if (ui.id == res::kIdViewZoomFit) {
        ui.enabled = !IsBusy();
        ui.checked = FitsWindow();
        return;
    }
    ui.enabled = !IsBusy() && HasPicture();
}

void CHalvekView::resizeEvent(QResizeEvent* event) {
    platform::ScrollView::resizeEvent(event);
    // The part in sight depends on the window's size as well as on the scroll bars, so listeners
    // are told here too.
    if (onShownChanged) onShownChanged();
    if (FitsWindow() && HasPicture() && !IsBusy()) ApplyFit();
}

void CHalvekView::ScrollBy(QPoint delta) {
    // The scroll bars cut the values to their range, so callers may ask for more than is left.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
}

// Ctrl zooms a step a notch about the point under the cursor; Shift turns
// the wheel across. Scrolling goes as many lines a notch as the system says.
void CHalvekView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // The sign alone counts, so a single event zooms one step however far the wheel turned. A
        // purely sideways turn does nothing.
        if (HasPicture() && angle.y() != 0) {
            const double zoom = angle.y() > 0 ? docview::ZoomStepIn(canvas_->Zoom())
                                              : docview::ZoomStepOut(canvas_->Zoom(), SmallestZoom());
            ZoomAbout(zoom, event->position().toPoint());
        }
        event->accept();
        return;
    }
    QPoint notches = angle;
    // Some systems already turn the wheel across when Shift is held, so the sideways amount is
    // used when the upright one is zero.
    if (event->modifiers() & Qt::ShiftModifier) notches = QPoint(angle.y() != 0 ? angle.y() : angle.x(), 0);
    const int lines = QApplication::wheelScrollLines();
    // Turning forward is positive and must scroll up, hence the minus. With 3 lines of 20 pixels a
    // full notch of 120 moves 60 pixels. Multiplying first keeps finer wheels working: 40 units
    // move 20 pixels, where dividing first would give none.
    ScrollBy(QPoint(-notches.x() * lines * lineSize().width() / kWheelNotch,
                    -notches.y() * lines * lineSize().height() / kWheelNotch));
    event->accept();
}

// The arrow keys scroll a line, unless the maze is being walked; Space
// held turns the left button into the hand that drags the picture.
void CHalvekView::keyPressEvent(QKeyEvent* event) {
    // A key that the game does not use, such as Space, goes on to the code below, so the picture
    // can be dragged during a game.
    if (play_ && PlayKey(event)) return;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Repeats of a held Space are swallowed without changing anything, so they do not reach
        // the base class.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            UpdatePanCursor();
        }
        event->accept();
        return;
    }
    if (!Playing() && event->modifiers() == Qt::NoModifier) {
        const QSize line = lineSize();
        switch (event->key()) {
        case Qt::Key_Left: ScrollBy(QPoint(-line.width(), 0)); return;
        case Qt::Key_Right: ScrollBy(QPoint(line.width(), 0)); return;
        case Qt::Key_Up: ScrollBy(QPoint(0, -line.height())); return;
        case Qt::Key_Down: ScrollBy(QPoint(0, line.height())); return;
        default: break;
        }
    }
    platform::ScrollView::keyPressEvent(event);
}

void CHalvekView::keyReleaseEvent(QKeyEvent* event) {
    // A held key may send releases between its repeats; taking those as real would drop the hand
    // while Space is still down.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        UpdatePanCursor();
        event->accept();
        return;
    }
    platform::ScrollView::keyReleaseEvent(event);
}

void CHalvekView::focusOutEvent(QFocusEvent* event) {
    // A Space released in another window never comes here.
    spaceHeld_ = false;
    UpdatePanCursor();
    platform::ScrollView::focusOutEvent(event);
}

void CHalvekView::mousePressEvent(QMouseEvent* event) {
    // The middle button drags by itself, and during a game it is, with Space, the way to move the
    // picture.
    const bool drags = event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_);
    // While playing, the left button drags the walker, not the picture.
    if (play_ && !drags && event->button() == Qt::LeftButton) {
        AfterPlayMove(play_->PressAt(PictureUnder(event->position())));
        event->accept();
        return;
    }
    if (!drags) {
        platform::ScrollView::mousePressEvent(event);
        return;
    }
    // Having a value is what marks a drag as under way; the other mouse handlers test it.
    dragFrom_ = event->position().toPoint();
    UpdatePanCursor();
    event->accept();
}

void CHalvekView::mouseMoveEvent(QMouseEvent* event) {
    // A drag of the picture goes first: once it has begun, moving the mouse does not pull the
    // walker along.
    if (play_ && !dragFrom_ && (event->buttons() & Qt::LeftButton) != 0) {
        AfterPlayMove(play_->DragTo(PictureUnder(event->position())));
        event->accept();
        return;
    }
    if (!dragFrom_) {
        platform::ScrollView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The picture follows the hand: moving 10 pixels to the right lowers the horizontal bar by 10.
    // The start is then moved up to the cursor, so each event scrolls by its own step.
    ScrollBy(*dragFrom_ - at);
    dragFrom_ = at;
    event->accept();
}

void CHalvekView::mouseReleaseEvent(QMouseEvent* event) {
    // With both buttons down, letting one go does not end the drag; it lasts until neither is
    // held.
    if (!dragFrom_ || (event->buttons() & (Qt::MiddleButton | Qt::LeftButton))) {
        platform::ScrollView::mouseReleaseEvent(event);
        return;
    }
    dragFrom_.reset();
    UpdatePanCursor();
    event->accept();
}

// An open hand while Space is held, a closed one while dragging.
void CHalvekView::UpdatePanCursor() {
    if (dragFrom_) viewport()->setCursor(Qt::ClosedHandCursor);
    else if (spaceHeld_) viewport()->setCursor(Qt::OpenHandCursor);
    else viewport()->unsetCursor();
}

void CHalvekView::OnMazePlay() {
    if (play_) return StopPlay();
    StartPlay();
}

// The doors are placed first, as the doors dialog would place them, so the
// picture shows where the walk begins and ends.
void CHalvekView::StartPlay() {
    if (IsBusy() || !HasPicture()) return;
    // Kept so that the doors can be put back if the game cannot start, and otherwise after it
    // ends.
    const docview::ChosenDoors before = chosen_;
    const docview::ChosenDoors walk = shown_->WithDoorsToWalk(chosen_);
    // Marks are applied only if the walk needs other doors. A failure leaves everything as it was,
    // so the game is simply not begun.
    if (walk != chosen_ && !ApplyMarks(walk, showSolution_)) return;
    // Asked after the marks, which may have replaced shown_: the game must walk the maze that has
    // the placed doors.
    play_ = shown_->StartPlay();
    if (!play_) {
        if (walk != before) ApplyMarks(before, showSolution_);
        return ShowMemoryError();
    }
    // Set only once the game exists and doors were placed for it. An empty value tells EndPlay
    // that there is nothing to put back.
    if (walk != before) doorsBeforePlay_ = before;
    play_->SetBackground(shown_->setting().windowColor);
    if (auto* status = window()->findChild<QStatusBar*>()) {
        playStatus_ = new QLabel(status);
        status->addPermanentWidget(playStatus_);
    }
    ShowPlayStatus();
    playClock_->start();
    // Without the focus the arrow keys would go to another widget.
    setFocus(Qt::OtherFocusReason);
    // Nothing has moved yet: this brings the walker into sight and skips the test for the finish.
    AfterPlayMove(false);
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::EndPlay() {
    if (!play_) return;
    playClock_->stop();
    delete playStatus_.data();
    play_.reset();
    // Takes the value and empties the optional in one step, so the doors are put back once. The
    // picture is not redrawn with them here; StopPlay sees to that, and a new maze does not need
    // it.
    if (doorsBeforePlay_) chosen_ = *std::exchange(doorsBeforePlay_, std::nullopt);
    viewport()->update();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::StopPlay() {
    // Asked first, because EndPlay empties the optional.
    const bool placedDoors = doorsBeforePlay_.has_value();
    EndPlay();
    // chosen_ has the earlier doors again but the picture still shows those of the walk, so it is
    // marked anew. The game is already over, so a further EndPlay in there does nothing.
    if (placedDoors && HasPicture()) ApplyMarks(chosen_, showSolution_);
}

void CHalvekView::ShowPlayStatus() {
    if (play_ && playStatus_ != nullptr) playStatus_->setText(play_->StatusText());
}

// A whole picture coordinate is a pixel's centre; the canvas counts from
// the pixel's corner.
QPointF CHalvekView::ToContent(const shape::Point& point) const {
    // At zoom 4, picture coordinate 0 comes out at 2, the middle of a pixel drawn 4 wide.
    return canvas_->ToZoomed(QPointF(point.x + 0.5, point.y + 0.5));
}

shape::Point CHalvekView::FromContent(QPointF point) const {
    const QPointF picture = canvas_->ToPicture(point);
    // Undoes ToContent, half a pixel included, so that a point taken there and back stays the
    // same.
    return {picture.x() - 0.5, picture.y() - 0.5};
}

shape::Point CHalvekView::PictureUnder(QPointF position) const {
    // Mouse positions count from the window's corner, so the scroll position is added first.
    return FromContent(position + QPointF(GetDeviceScrollPosition()));
}

// The view scrolls as little as keeps the walker a few cells clear of the
// window's edges, or centres it when the window is smaller than that.
void CHalvekView::AfterPlayMove(bool moved) {
    if (!play_) return;
    const shape::Passages& passages = play_->passages();
    const std::int32_t cell = play_->walker().Position();
    const QPointF centre = ToContent(passages.Centre(cell));
    const QPointF side = ToContent(passages.SideMiddle(cell, 0));
    // The clearance is three times the distance from the cell's centre to the middle of side 0,
    // plus 8 pixels. With 10 pixels to the side it is 38. Measured in zoomed coordinates, it grows
    // with the zoom.
    const double reach = 3 * std::hypot(side.x() - centre.x(), side.y() - centre.y()) + 8;
    const auto follow = [](QScrollBar* bar, double at, double room, double margin) {
        // With the bar at 0, room 800 and margin 38, the walker may stand from 38 to 762; at 800
        // the bar moves to 38, which puts it at 762. With room 60 the margin is cut to 30, both
        // limits meet in the middle, and the walker is centred.
        const double low = bar->value() + std::min(margin, room / 2);
        const double high = bar->value() + room - std::min(margin, room / 2);
        if (at < low) bar->setValue(static_cast<int>(std::floor(at - std::min(margin, room / 2))));
        else if (at > high) bar->setValue(static_cast<int>(std::ceil(at - room + std::min(margin, room / 2))));
    };
    follow(horizontalScrollBar(), centre.x(), viewport()->width(), reach);
    follow(verticalScrollBar(), centre.y(), viewport()->height(), reach);
    viewport()->update();
    ShowPlayStatus();
    if (!moved || !play_->Finished()) return;
    // The clock stops before the box opens, so the status is not refreshed behind it. The game
    // itself stays until it is stopped or the maze or its doors change.
    playClock_->stop();
    platform::Prompts::Current().Message(window(), play_->FinishText(), platform::MessageIcon::Information);
}

// The arrows walk, Shift runs, and Esc ends the game; true when the key
// was the game's.
bool CHalvekView::PlayKey(QKeyEvent* event) {
    struct ArrowKey {
        int key;
        double dx, dy;
    };
    // The steps are in picture directions, where y grows downwards, so Up is -1.
    static constexpr ArrowKey kArrows[] = {{Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0},
                                           {Qt::Key_Right, 1, 0}};
    if (event->key() == Qt::Key_Escape) {
        StopPlay();
        return true;
    }
    for (const ArrowKey& arrow : kArrows) {
        if (event->key() != arrow.key) continue;
        const bool run = (event->modifiers() & Qt::ShiftModifier) != 0;
        AfterPlayMove(play_->Arrow(arrow.dx, arrow.dy, run));
        // The key counts as used even when a wall stopped the walker; otherwise it would go on to
        // the other key handling.
        return true;
    }
    return false;
}

void CHalvekView::scrollContentsBy(int dx, int dy) {
    platform::ScrollView::scrollContentsBy(dx, dy);
    // The bars, the hand, the wheel and the following of the walker all scroll through here, so
    // one call tells listeners of each.
    if (onShownChanged) onShownChanged();
}

// From the canvas, made on its worker; a null image until it arrives.
QImage CHalvekView::OverviewImage(QSize size) {
    if (!HasPicture() || size.isEmpty()) return {};
    return canvas_->Overview(size);
}

QRectF CHalvekView::ShownFraction() const {
    const QSize zoomed = canvas_->ZoomedSize();
    if (!HasPicture() || zoomed.isEmpty()) return {};
    const QPointF at(GetDeviceScrollPosition());
    // Fractions of the zoomed picture. A width above 1 means that the window is wider than the
    // picture: 800 pixels over a picture of 400 gives 2.
    return {at.x() / zoomed.width(), at.y() / zoomed.height(), double(viewport()->width()) / zoomed.width(),
            double(viewport()->height()) / zoomed.height()};
}

void CHalvekView::CentreOn(QPointF fraction) {
    const QSize zoomed = canvas_->ZoomedSize();
    if (!HasPicture() || zoomed.isEmpty()) return;
    // Half the window is taken off so that the point lands in the middle: fraction 0.5 of 2000
    // pixels in a window of 800 sets the bar to 600. Near an edge the bar stops at its end and the
    // point stays off centre.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(fraction.x() * zoomed.width() - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(fraction.y() * zoomed.height() - viewport()->height() / 2.0)));
}
