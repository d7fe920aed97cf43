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

#include "docview/doors_dialog.h"
#include "docview/poster_dialog.h"
#include "docview/maze_canvas.h"
#include "docview/maze_play.h"
#include "docview/shown_picture.h"
#include "docview/maze_page_source.h"
#include "docview/shape_doors_dialog.h"
#include "docview/statistics_dialog.h"
#include "maze/clock_seed.h"
#include "maze/maze_bands.h"
#include "maze/braid.h"
#include "maze/longest_doors.h"
#include "maze/maze_stats.h"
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
#include "shape/graph_passages.h"
#include "shape/graph_solution.h"
#include "shape/square_passages.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace {

constexpr QSize kEmptyScrollSize(10000, 10000);
constexpr int kProgressEveryMs = 100;
constexpr int kPlayClockMs = 1000;
constexpr qreal kPointsPerInch = 72;
constexpr const char* kFitWindowKey = "View/FitWindow";
// One notch of a mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int kWheelNotch = 120;

// Keeps `solution` when it holds a path, else finds the one between `doors`.
// False when the path's cells could not be held.
bool EnsureSolution(const maze::CarvedMaze& carved, const maze::Doors& doors, std::vector<std::int32_t>& solution) {
    if (!solution.empty()) return true;
    maze::Solution found = maze::Solve(carved, doors);
    if (found.result != maze::SolveResult::Found) return false;
    solution = std::move(found.cells);
    return true;
}

// The doors of `doors` that fit a grid of cols × rows cells.
maze::Doors DoorsFitting(const maze::Doors& doors, std::int32_t cols, std::int32_t rows) {
    const auto fitting = [&](const std::optional<maze::Door>& door) -> std::optional<maze::Door> {
        if (door && maze::CheckDoor(*door, cols, rows) == maze::DoorError::None) return door;
        return std::nullopt;
    };
    return {fitting(doors.entrance), fitting(doors.exit)};
}

// `doors` with a missing door as the doors dialog first offers it: the
// entrance in the top of the top-left cell, the exit in the bottom of the
// bottom-right one, where a solution without doors begins and ends.
maze::Doors DoorsToWalk(const maze::Doors& doors, std::int32_t cols) {
    const maze::Door top{maze::Side::Top, 0}, bottom{maze::Side::Bottom, cols - 1};
    maze::Doors walk = doors;
    if (!walk.entrance) walk.entrance = walk.exit == top ? bottom : top;
    if (!walk.exit) walk.exit = walk.entrance == bottom ? top : bottom;
    return walk;
}

// The length in steps of the shortest path a search finds, none when it
// could not be found.
std::optional<std::int64_t> StepsOf(const maze::Solution& solution) {
    if (solution.result != maze::SolveResult::Found || solution.cells.empty()) return std::nullopt;
    return static_cast<std::int64_t>(solution.cells.size()) - 1;
}

} // namespace

// A maze made on the generating thread, for the view to take.
struct CHalvekView::NewPicture {
    // Refused: a maze of that shape cannot be made; the view stays as it was.
    enum class Outcome { Made, Cancelled, OutOfMemory, Refused };
    Outcome outcome = Outcome::OutOfMemory;
    docview::MazeOrigin origin;
    std::optional<maze::CarvedMaze> carved;
    platform::ColorRef windowColor = platform::kWhite;
    maze::Doors doors;
    bool hardestDoors = false;  // the new maze's own hardest doors instead of `doors`
    bool solve = false;
    std::vector<std::int32_t> solution;
    docview::ShapeOptions shapeOptions;
    docview::ShapeDoors shapeDoors;
    std::optional<docview::ShapedPicture> shaped;
    shape::ShapedMazeError shapeError = shape::ShapedMazeError::None;

    void Make(const maze::MazeParameters& p, platform::TaskControl& control) {
        carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
        if (!carved) return;
        const auto carving = [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total); };
        origin.seed = maze::ClockSeed();
        const maze::CarveResult carvedResult = maze::CarveWith(origin.algorithm, *carved, origin.seed, {}, carving);
        // Some algorithms need working memory of their own, which may fail.
        if (carvedResult == maze::CarveResult::OutOfMemory) return;
        if (carvedResult != maze::CarveResult::Done) {
            outcome = Outcome::Cancelled;
            return;
        }
        if (origin.braidPercent > 0 &&
            maze::Braid(*carved, origin.braidPercent / 100.0, origin.seed).status != maze::BraidStatus::Done)
            return;
        if (hardestDoors) {
            const std::optional<maze::Doors> hardest = maze::LongestDoors(*carved);
            if (!hardest) return;
            doors = *hardest;
        }
        if (solve && !EnsureSolution(*carved, doors, solution)) return;
        outcome = Outcome::Made;
    }

    // The same for a maze of any shape.
    void MakeShaped(const maze::MazeParameters& p, platform::TaskControl& control) {
        origin.seed = maze::ClockSeed();
        docview::ShapedPicture::Made made = docview::ShapedPicture::Make(
            shapeOptions, p, origin.algorithm, origin.seed, origin.braidPercent, shapeDoors, hardestDoors, solve,
            [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total); });
        shapeError = made.error;
        if (made.error == shape::ShapedMazeError::Cancelled) outcome = Outcome::Cancelled;
        if (made.error != shape::ShapedMazeError::None) {
            if (made.error != shape::ShapedMazeError::OutOfMemory && made.error != shape::ShapedMazeError::Cancelled)
                outcome = Outcome::Refused;
            return;
        }
        shaped = std::move(made.picture);
        outcome = Outcome::Made;
    }
};

std::span<const platform::CommandEntry<CHalvekView>> CHalvekView::Commands() {
    using platform::Row;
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
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] {
        if (busyTask_ != nullptr) busyTask_->Cancel();
    });
}

CHalvekView::~CHalvekView() {
    play_.reset();
    canvas_->onTilesReady = nullptr;
    canvas_.reset();
}

void CHalvekView::ReleasePicture() {
    EndPlay();
    ShowPicture(nullptr);
    carved_.reset();
    shaped_.reset();
}

// The tiles of the last picture are forgotten; those being made finish on
// the maze they share.
void CHalvekView::ShowPicture(std::shared_ptr<const platform::BandSource> picture) {
    picture_ = std::move(picture);
    canvas_->SetPicture(picture_);
    if (zoomPane_ != nullptr) zoomPane_->setVisible(picture_ != nullptr);
    viewport()->update();
    if (onShownChanged) onShownChanged();
}

void CHalvekView::GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows,
                               maze::Algorithm algorithm, int braidPercent, const docview::ShapeOptions& shape) {
    const maze::MazeParameters parameters{width, height, cols, rows};
    if (IsBusy() || maze::CheckParameters(parameters) != maze::ParameterError::None) return;
    NewPicture made;
    made.origin = {algorithm, 0, braidPercent};
    made.windowColor = platform::SystemWindowColor();
    made.doors = DoorsFitting(doors_, cols, rows);
    made.hardestDoors = hardestDoors_;
    made.solve = showSolution_;
    if (shape.IsPlain()) {
        RunBusy(res::texts::kGenerating,
                [&made, &parameters](platform::TaskControl& control) { made.Make(parameters, control); });
    } else {
        made.shapeOptions = shape;
        made.shapeDoors = shapeDoors_;
        RunBusy(res::texts::kGenerating,
                [&made, &parameters](platform::TaskControl& control) { made.MakeShaped(parameters, control); });
    }
    if (made.outcome == NewPicture::Outcome::Cancelled) return;
    if (made.outcome == NewPicture::Outcome::Refused) {
        ShowMessage(docview::ShapedMazeFailureText(made.shapeError, shape, algorithm));
        return;
    }
    InstallPicture(made, parameters);
}

// The old maze goes first, as every new maze replaces the last whether or
// not it was made. The picture is in the display's colours of the time.
void CHalvekView::InstallPicture(NewPicture& made, const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    m_nPictureWidth = size.width;
    m_nPictureHeight = size.height;
    ReleasePicture();
    std::shared_ptr<const platform::BandSource> picture;
    if (made.outcome == NewPicture::Outcome::Made) {
        const int depth = platform::DisplayFormat(platform::DisplayDepth()).depth();
        if (made.shaped) {
            auto shaped = std::make_shared<docview::ShapedPicture>(std::move(*made.shaped));
            picture = docview::ShapePicture(shaped, shaped->marks(), showSolution_, made.windowColor, depth);
            if (picture) shaped_ = std::move(shaped);
        } else {
            carved_ = std::make_shared<const maze::CarvedMaze>(std::move(*made.carved));
            picture = docview::SquarePicture(carved_, parameters, made.windowColor, depth, made.doors, made.solution);
        }
        if (picture) {
            if (shaped_) shapeDoors_ = shaped_->marks().chosen;
            pictureDepth_ = depth;
            pictureParameters_ = parameters;
            origin_ = made.origin;
            pictureWindowColor_ = made.windowColor;
            doors_ = made.doors;
            solution_ = std::move(made.solution);
        } else {
            carved_.reset();
        }
    }
    ShowPicture(std::move(picture));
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
    bmp::WriteResult result{bmp::WriteResult::Status::Cancelled, {}, 0};
    if (IsBusy() || !HasPicture()) return result;
    // The picture shown, made again from the maze a band at a time.
    const std::shared_ptr<const platform::BandSource> shown = picture_;
    const platform::BandSource& bands = *shown;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        result = bmp::WriteBitmapFile(bands, displayDepth, path, [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total);
        });
    });
    return result;
}

maze::MazeMarks CHalvekView::Marks(bool withSolution) const {
    return {doors_, withSolution ? std::span<const std::int32_t>(solution_) : std::span<const std::int32_t>()};
}

void CHalvekView::SetMarks(const maze::Doors& doors, bool showSolution) {
    if (IsBusy() || !HasPicture()) return;
    if (shaped_) {
        SetShapeMarks(shaped_->marks().chosen, showSolution);
        return;
    }
    const bool sameDoors = doors.entrance == doors_.entrance && doors.exit == doors_.exit;
    std::vector<std::int32_t> solution = sameDoors ? solution_ : std::vector<std::int32_t>{};
    bool found = true;
    bool cancelled = false;
    if (showSolution && solution.empty()) {
        RunBusy(res::texts::kDrawing, [&](platform::TaskControl& control) {
            found = EnsureSolution(*carved_, doors, solution);
            cancelled = control.Cancelled();
        });
    }
    if (cancelled) return;
    if (!found) {
        ShowMemoryError();
        return;
    }
    ShowPicture(docview::SquarePicture(carved_, pictureParameters_, pictureWindowColor_, pictureDepth_, doors,
                                       showSolution ? solution : std::vector<std::int32_t>{}));
    if (!sameDoors) EndPlay();
    doors_ = doors;
    showSolution_ = showSolution;
    solution_ = std::move(solution);
}

bool CHalvekView::SetShapeMarks(const docview::ShapeDoors& doors, bool showSolution) {
    if (IsBusy() || Shaped() == nullptr) return false;
    docview::ShapedPicture::Marks marks;
    auto found = docview::ShapedPicture::MarkResult::OutOfMemory;
    bool cancelled = false;
    RunBusy(res::texts::kDrawing, [&](platform::TaskControl& control) {
        found = shaped_->FindMarks(doors, showSolution, marks);
        cancelled = control.Cancelled();
    });
    if (cancelled) return false;
    if (found == docview::ShapedPicture::MarkResult::NoPath) {
        ShowMessage(res::texts::Text(res::texts::kShapeNoPath));
        return false;
    }
    std::shared_ptr<const platform::BandSource> picture;
    if (found == docview::ShapedPicture::MarkResult::Done)
        picture = docview::ShapePicture(shaped_, marks, showSolution, pictureWindowColor_, pictureDepth_);
    if (!picture) {
        ShowMemoryError();
        return false;
    }
    ShowPicture(std::move(picture));
    if (doors != shaped_->marks().chosen) EndPlay();
    shaped_->SetMarks(std::move(marks));
    shapeDoors_ = doors;
    showSolution_ = showSolution;
    return true;
}

// A PDF's page is turned as a printout's: as the user turned it in print
// setup, or else the way the maze shows larger.
std::optional<QPageLayout::Orientation> CHalvekView::PdfOrientation() const {
    if (!orientationChosen_ || printer_ == nullptr) return std::nullopt;
    return printer_->pageLayout().orientation();
}

std::optional<QString> CHalvekView::ExportPicture(const docview::ExportChoice& choice) {
    if (IsBusy() || !HasPicture()) return std::nullopt;
    if (shaped_) return ExportShaped(choice);
    std::vector<std::int32_t> solution = solution_;
    std::optional<QString> failure;
    const int depth = pictureDepth_;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        if (choice.withSolution && !EnsureSolution(*carved_, doors_, solution)) {
            failure = docview::ExportFailureText({bmp::WriteResult::Status::OutOfMemory, {}, 0}, choice.path);
            return;
        }
        const maze::MazeMarks marks{doors_, choice.withSolution ? std::span<const std::int32_t>(solution)
                                                                : std::span<const std::int32_t>()};
        failure = docview::WriteExport(choice, *carved_, pictureParameters_, pictureWindowColor_, depth, marks,
                                       [&control](std::int64_t done, std::int64_t total) {
                                           return control.Report(done, total);
                                       },
                                       PdfOrientation());
    });
    if (solution_.empty()) solution_ = std::move(solution);  // found for the current doors
    return failure;
}

// Closing the window meanwhile cancels the work.
void CHalvekView::RunBusy(const char* message, platform::BackgroundTask::Work work) {
    QEventLoop loop;
    platform::BackgroundTask task(std::move(work), [&loop] { loop.quit(); });
    busyTask_ = &task;
    busyMessage_ = message;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cancelKey_->setEnabled(true);
    window()->installEventFilter(this);
    ShowProgress();
    progressTimer_->start();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
    if (task.IsRunning()) loop.exec();
    progressTimer_->stop();
    window()->removeEventFilter(this);
    cancelKey_->setEnabled(false);
    QApplication::restoreOverrideCursor();
    busyTask_ = nullptr;
    if (auto* status = window()->findChild<QStatusBar*>()) status->clearMessage();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::ShowProgress() {
    auto* status = window()->findChild<QStatusBar*>();
    if (status == nullptr || busyTask_ == nullptr) return;
    // Work that cannot tell how far it is has no percentage in its text.
    QString text = res::texts::Text(busyMessage_);
    if (text.contains(QLatin1String("%1"))) text = text.arg(busyTask_->Permille() / 10);
    status->showMessage(text);
}

bool CHalvekView::eventFilter(QObject* watched, QEvent* event) {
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
    const QRect visible = QRect(GetDeviceScrollPosition(), viewport()->size()) & QRect(QPoint(0, 0), canvas_->ZoomedSize());
    if (!visible.isEmpty()) canvas_->Paint(painter, visible, visible.topLeft());
    if (play_) {
        const QRectF shown(QPointF(GetDeviceScrollPosition()), QSizeF(viewport()->size()));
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
    if (shaped_) {
        const shape::ShapeScene scene = shaped_->Scene(showSolution_);
        render::PaintFitted(painter, render::PictureOf(scene, pictureParameters_), page,
                            painter.device()->logicalDpiX() / kPointsPerInch);
        return;
    }
    const render::MazeScene scene{carved_.get(), pictureParameters_, Marks(showSolution_)};
    render::PaintFitted(painter, render::PictureOf(scene), page, painter.device()->logicalDpiX() / kPointsPerInch);
}

bool CHalvekView::PrintTo(QPrinter& printer) {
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
        render::LargerOrientation(render::PictureSize(pictureParameters_), printer_->pageLayout()));
}

bool CHalvekView::AskPrintSetup() {
    if (printer_ == nullptr) return false;
    FitPrinterOrientation();
    const QPageLayout::Orientation shown = printer_->pageLayout().orientation();
    if (!platform::Prompts::Current().AskPrintSetup(window(), *printer_)) return false;
    if (printer_->pageLayout().orientation() != shown) orientationChosen_ = true;
    return true;
}

// The print dialog opens on the orientation the page would take; what the
// user turns there holds for this printout only.
void CHalvekView::OnFilePrint() {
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
    ShowPreview(Pages(), [this] { OnFilePrint(); }, GetDocument() != nullptr ? GetDocument()->GetTitle() : QString());
}

std::shared_ptr<const platform::PageSource> CHalvekView::Pages() const {
    return PagesOn(printer_ != nullptr ? printer_->pageLayout() : QPrinter().pageLayout());
}

std::shared_ptr<const platform::PageSource> CHalvekView::PagesOn(const QPageLayout& layout) const {
    if (!HasPicture()) return std::make_shared<docview::MazePageSource>(layout);
    if (shaped_) return std::make_shared<docview::MazePageSource>(layout, shaped_, shaped_->marks(), showSolution_);
    return std::make_shared<docview::MazePageSource>(layout, carved_, pictureParameters_, doors_,
                                                     showSolution_ ? solution_ : std::vector<std::int32_t>{});
}

void CHalvekView::ShowPreview(std::shared_ptr<const platform::PageSource> pages, std::function<void()> print,
                              const QString& title) {
    auto* frame = dynamic_cast<platform::FrameWindow*>(window());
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
    posterColumns_ = dialog.columns();
    posterRows_ = dialog.rows();
    if (!platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    render::PosterMaze maze;
    if (shaped_) {
        maze.picture = render::PictureOf(shaped_->Scene(showSolution_), pictureParameters_);
    } else {
        maze.picture = render::PictureOf(render::MazeScene{carved_.get(), pictureParameters_, Marks(showSolution_)});
    }
    const auto pages = render::PosterPages::Make(
        maze, {posterColumns_, posterRows_, printer_->pageLayout().pageSize(), res::texts::Text(res::texts::kPosterLabel)});
    lastPrintOk_ = pages != nullptr && platform::PrintPages(*pages, *printer_);
    if (!lastPrintOk_) ShowPrintFailed();
}

// Pages printed as a save goes: on their own thread, the window answering,
// Esc stopping between pieces of a page.
void CHalvekView::PrintPagesAsked(std::shared_ptr<const platform::PageSource> pages) {
    lastPrintOk_ = false;
    if (printer_ == nullptr || IsBusy() || !platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    bool printed = false;
    bool cancelled = false;
    RunBusy(res::texts::kPrinting, [&](platform::TaskControl& control) {
        printed = platform::PrintPages(*pages, *printer_, [&control] { return !control.Cancelled(); });
        cancelled = control.Cancelled();
    });
    lastPrintOk_ = printed;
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
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    std::optional<QString> failure;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        failure = docview::WritePagesPdfFile(*pages, title, QFile::encodeName(path).toStdString(),
                                             [&control](std::int64_t done, std::int64_t total) {
                                                 return control.Report(done, total);
                                             });
    });
    if (failure) ShowMessage(*failure);
}

void CHalvekView::OnUpdateNeedsPicture(platform::CmdUI& ui) { ui.enabled = !IsBusy(); }

void CHalvekView::OnMazeDoors() {
    if (shaped_) return ShowShapeDoorsDialog();
    CDoorsDlg dialog(doors_, pictureParameters_.m_nCols, pictureParameters_.m_nRows, window());
    dialog.SetHardestDoors([this]() -> std::optional<maze::Doors> {
        std::optional<maze::Doors> found;
        RunBusy(res::texts::kCounting, [&](platform::TaskControl&) { found = maze::LongestDoors(*carved_); });
        if (!found) ShowMemoryError();
        return found;
    });
    dialog.SetHardestChosen(hardestDoors_);
    if (dialog.exec() != QDialog::Accepted) return;
    hardestDoors_ = dialog.hardestChosen();
    SetMarks(dialog.doors(), showSolution_);
}

// The figures are found on the working thread: on a big maze they take
// a breadth-first search or two.
void CHalvekView::OnMazeStatistics() {
    if (IsBusy() || !HasPicture()) return;
    if (shaped_) return ShowShapeStatistics();
    maze::MazeStats stats;
    bool cancelled = false;
    RunBusy(res::texts::kCounting, [&](platform::TaskControl& control) {
        stats = solution_.empty() ? maze::ComputeStats(*carved_, doors_) : maze::ComputeStats(*carved_, doors_, solution_);
        cancelled = control.Cancelled();
    });
    if (cancelled) return;
    if (stats.result != maze::SolveResult::Found) {
        ShowMemoryError();
        return;
    }
    CStatisticsDlg dialog(stats, origin_, window());
    dialog.exec();
}

void CHalvekView::OnMazeSolution() { SetMarks(doors_, !showSolution_); }

// The solution of the shown doors, or of the default ones, is found on
// the working thread when the export asks for it and the view has none.
std::optional<QString> CHalvekView::ExportShaped(const docview::ExportChoice& choice) {
    std::optional<QString> failure;
    docview::ShapedPicture::Marks marks = shaped_->marks();
    const int depth = pictureDepth_;
    RunBusy(res::texts::kSaving, [&](platform::TaskControl& control) {
        if (choice.withSolution) {
            const auto found = shaped_->FindMarks(marks.chosen, true, marks);
            if (found == docview::ShapedPicture::MarkResult::NoPath) {
                failure = res::texts::Text(res::texts::kShapeNoPath);
                return;
            }
            if (found != docview::ShapedPicture::MarkResult::Done) {
                failure = docview::ExportFailureText({bmp::WriteResult::Status::OutOfMemory, {}, 0}, choice.path);
                return;
            }
        }
        failure = docview::WriteExport(choice, shaped_->Scene(marks, choice.withSolution), pictureParameters_,
                                       pictureWindowColor_, depth,
                                       [&control](std::int64_t done, std::int64_t total) {
                                           return control.Report(done, total);
                                       },
                                       PdfOrientation());
    });
    return failure;
}

void CHalvekView::ShowShapeDoorsDialog() {
    const bool hasCentre = shaped_->graph().CentreCell() != shape::MazeGraph::kOutside;
    CShapeDoorsDlg dialog(shaped_->marks().chosen, shaped_->OuterSideCount(), hasCentre, window());
    dialog.SetHardestDoors([this]() -> std::optional<docview::ShapeDoors> {
        std::optional<docview::ShapeDoors> found;
        RunBusy(res::texts::kCounting, [&](platform::TaskControl&) { found = shaped_->HardestDoors(); });
        if (!found) ShowMemoryError();
        return found;
    });
    dialog.SetHardestChosen(hardestDoors_);
    if (dialog.exec() != QDialog::Accepted) return;
    hardestDoors_ = dialog.hardestChosen();
    SetShapeMarks(dialog.doors(), showSolution_);
}

void CHalvekView::ShowShapeStatistics() {
    shape::GraphStats stats;
    bool cancelled = false;
    RunBusy(res::texts::kCounting, [&](platform::TaskControl& control) {
        stats = shaped_->Stats();
        cancelled = control.Cancelled();
    });
    if (cancelled) return;
    if (stats.result == maze::SolveResult::NoPath) return ShowMessage(res::texts::Text(res::texts::kShapeNoPath));
    if (stats.result != maze::SolveResult::Found) return ShowMemoryError();
    CStatisticsDlg dialog(docview::ShapeStatisticsRows(stats, origin_, shaped_->options().kind, shaped_->marks().chosen),
                          window());
    dialog.exec();
}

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
    if (ui.id == res::kIdMazeSolution) ui.checked = showSolution_;
    if (ui.id == res::kIdMazePlay) ui.checked = play_ != nullptr;
}

double CHalvekView::Zoom() const { return canvas_->Zoom(); }

double CHalvekView::SmallestZoom() const {
    return std::min(1.0, docview::FitZoom(canvas_->PictureSize(), maximumViewportSize()));
}

double CHalvekView::ClampedZoom(double zoom) const { return std::clamp(zoom, SmallestZoom(), docview::kMaxZoom); }

void CHalvekView::ApplyZoom(double zoom, QPointF zoomed, QPoint anchor) {
    const QPointF picturePoint = canvas_->ToPicture(zoomed);
    canvas_->SetZoom(zoom);
    SetScrollSizes(canvas_->ZoomedSize());
    const QPointF target = canvas_->ToZoomed(picturePoint) - QPointF(anchor);
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(target.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(target.y())));
    ShowZoomInStatusBar();
}

// The whole picture from its corner, in the view without scroll bars.
void CHalvekView::ApplyFit() {
    ApplyZoom(docview::FitZoom(canvas_->PictureSize(), maximumViewportSize()), QPointF(0, 0), QPoint(0, 0));
}

void CHalvekView::ZoomAbout(double zoom, QPoint anchor) {
    if (!HasPicture()) return;
    SetFitsWindow(false);
    ApplyZoom(ClampedZoom(zoom), QPointF(GetDeviceScrollPosition() + anchor), anchor);
}

bool CHalvekView::FitsWindow() const {
    if (!fitsWindow_) fitsWindow_ = QSettings().value(QLatin1String(kFitWindowKey), false).toBool();
    return *fitsWindow_;
}

void CHalvekView::SetFitsWindow(bool on) {
    if (FitsWindow() == on) return;
    fitsWindow_ = on;
    QSettings().setValue(QLatin1String(kFitWindowKey), on);
    if (on && HasPicture()) ApplyFit();
}

// The zoom in percent, in a pane of the status bar left of the lock keys,
// shown while there is a picture.
void CHalvekView::ShowZoomInStatusBar() {
    if (zoomPane_ == nullptr) {
        auto* status = window()->findChild<QStatusBar*>();
        if (status == nullptr) return;
        zoomPane_ = new QLabel(status);
        zoomPane_->setObjectName(QStringLiteral("ZoomPane"));
        zoomPane_->setAlignment(Qt::AlignCenter);
        status->insertPermanentWidget(0, zoomPane_);
    }
    const double percent = canvas_->Zoom() * 100;
    // Three figures below 100 %, so that the fit of a big maze reads as more than 0.
    const int decimals = percent >= 100 ? 0 : std::clamp(2 - static_cast<int>(std::floor(std::log10(percent))), 0, 3);
    zoomPane_->setText(QString::number(percent, 'f', decimals) + QLatin1Char('%'));
    zoomPane_->setVisible(HasPicture());
}

void CHalvekView::OnViewZoomIn() {
    ZoomAbout(docview::ZoomStepIn(canvas_->Zoom()), viewport()->rect().center());
}

void CHalvekView::OnViewZoomOut() {
    ZoomAbout(docview::ZoomStepOut(canvas_->Zoom(), SmallestZoom()), viewport()->rect().center());
}

void CHalvekView::OnViewZoomActual() { ZoomAbout(1, viewport()->rect().center()); }

void CHalvekView::OnViewZoomFit() { SetFitsWindow(!FitsWindow()); }

void CHalvekView::OnUpdateZoomCommand(platform::CmdUI& ui) {
    if (ui.id == res::kIdViewZoomFit) {
        ui.enabled = !IsBusy();
        ui.checked = FitsWindow();
        return;
    }
    ui.enabled = !IsBusy() && HasPicture();
}

void CHalvekView::resizeEvent(QResizeEvent* event) {
    platform::ScrollView::resizeEvent(event);
    if (onShownChanged) onShownChanged();
    if (FitsWindow() && HasPicture() && !IsBusy()) ApplyFit();
}

void CHalvekView::ScrollBy(QPoint delta) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
}

// Ctrl zooms a step a notch about the point under the cursor; Shift turns
// the wheel across. Scrolling goes as many lines a notch as the system says.
void CHalvekView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        if (HasPicture() && angle.y() != 0) {
            const double zoom = angle.y() > 0 ? docview::ZoomStepIn(canvas_->Zoom())
                                              : docview::ZoomStepOut(canvas_->Zoom(), SmallestZoom());
            ZoomAbout(zoom, event->position().toPoint());
        }
        event->accept();
        return;
    }
    QPoint notches = angle;
    if (event->modifiers() & Qt::ShiftModifier) notches = QPoint(angle.y() != 0 ? angle.y() : angle.x(), 0);
    const int lines = QApplication::wheelScrollLines();
    ScrollBy(QPoint(-notches.x() * lines * lineSize().width() / kWheelNotch,
                    -notches.y() * lines * lineSize().height() / kWheelNotch));
    event->accept();
}

// The arrow keys scroll a line, unless the maze is being walked; Space
// held turns the left button into the hand that drags the picture.
void CHalvekView::keyPressEvent(QKeyEvent* event) {
    if (play_ && PlayKey(event)) return;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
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
    dragFrom_ = event->position().toPoint();
    UpdatePanCursor();
    event->accept();
}

void CHalvekView::mouseMoveEvent(QMouseEvent* event) {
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
    ScrollBy(*dragFrom_ - at);
    dragFrom_ = at;
    event->accept();
}

void CHalvekView::mouseReleaseEvent(QMouseEvent* event) {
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
    if (play_) return EndPlay();
    StartPlay();
}

// The doors are placed first, as the doors dialog would place them, so the
// picture shows where the walk begins and ends.
void CHalvekView::StartPlay() {
    if (IsBusy() || !HasPicture()) return;
    std::unique_ptr<shape::Passages> passages;
    shape::PlacedDoor entrance, exit;
    docview::MazePlay::ShortestSearch search;
    const bool loops = origin_.braidPercent > 0;
    if (shaped_) {
        const docview::ShapeDoors doors = shaped_->DoorsToWalk();
        if (doors != shaped_->marks().chosen && !SetShapeMarks(doors, showSolution_)) return;
        const std::array<shape::PlacedDoor, 2> ends = shaped_->Ends();
        entrance = ends[0];
        exit = ends[1];
        passages = std::make_unique<shape::GraphPassages>(shaped_->graph(), shaped_->maze());
        if (loops) {
            search = [picture = shaped_, ends] {
                return StepsOf(shape::SolveGraph(picture->graph(), picture->maze(), ends[0], ends[1]));
            };
        }
    } else {
        const maze::Doors doors = DoorsToWalk(doors_, pictureParameters_.m_nCols);
        if (doors.entrance != doors_.entrance || doors.exit != doors_.exit) {
            SetMarks(doors, showSolution_);
            if (doors.entrance != doors_.entrance || doors.exit != doors_.exit) return;
        }
        auto square = std::make_unique<shape::SquarePassages>(*carved_, pictureParameters_);
        entrance = square->Place(*doors_.entrance);
        exit = square->Place(*doors_.exit);
        passages = std::move(square);
        if (loops) {
            search = [carved = carved_, from = entrance.cell, to = exit.cell] {
                return StepsOf(maze::SolvePath(*carved, from, to));
            };
        }
    }
    play_ = docview::MazePlay::Start(std::move(passages), entrance, exit, std::move(search));
    if (!play_) return ShowMemoryError();
    play_->SetBackground(pictureWindowColor_);
    if (auto* status = window()->findChild<QStatusBar*>()) {
        playStatus_ = new QLabel(status);
        status->addPermanentWidget(playStatus_);
    }
    ShowPlayStatus();
    playClock_->start();
    setFocus(Qt::OtherFocusReason);
    AfterPlayMove(false);
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::EndPlay() {
    if (!play_) return;
    playClock_->stop();
    delete playStatus_.data();
    play_.reset();
    viewport()->update();
    if (auto* frame = dynamic_cast<platform::FrameWindow*>(window())) frame->UpdateCommandUI();
}

void CHalvekView::ShowPlayStatus() {
    if (play_ && playStatus_ != nullptr) playStatus_->setText(play_->StatusText());
}

// A whole picture coordinate is a pixel's centre; the canvas counts from
// the pixel's corner.
QPointF CHalvekView::ToContent(const shape::Point& point) const {
    return canvas_->ToZoomed(QPointF(point.x + 0.5, point.y + 0.5));
}

shape::Point CHalvekView::FromContent(QPointF point) const {
    const QPointF picture = canvas_->ToPicture(point);
    return {picture.x() - 0.5, picture.y() - 0.5};
}

shape::Point CHalvekView::PictureUnder(QPointF position) const {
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
    const double reach = 3 * std::hypot(side.x() - centre.x(), side.y() - centre.y()) + 8;
    const auto follow = [](QScrollBar* bar, double at, double room, double margin) {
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
    static constexpr ArrowKey kArrows[] = {{Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0},
                                           {Qt::Key_Right, 1, 0}};
    if (event->key() == Qt::Key_Escape) {
        EndPlay();
        return true;
    }
    for (const ArrowKey& arrow : kArrows) {
        if (event->key() != arrow.key) continue;
        const bool run = (event->modifiers() & Qt::ShiftModifier) != 0;
        AfterPlayMove(play_->Arrow(arrow.dx, arrow.dy, run));
        return true;
    }
    return false;
}

void CHalvekView::scrollContentsBy(int dx, int dy) {
    platform::ScrollView::scrollContentsBy(dx, dy);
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
    return {at.x() / zoomed.width(), at.y() / zoomed.height(), double(viewport()->width()) / zoomed.width(),
            double(viewport()->height()) / zoomed.height()};
}

void CHalvekView::CentreOn(QPointF fraction) {
    const QSize zoomed = canvas_->ZoomedSize();
    if (!HasPicture() || zoomed.isEmpty()) return;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(fraction.x() * zoomed.width() - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(fraction.y() * zoomed.height() - viewport()->height() / 2.0)));
}
