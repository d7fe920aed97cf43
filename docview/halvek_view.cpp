#include "docview/halvek_view.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <optional>

#include "docview/doors_dialog.h"
#include "docview/maze_play.h"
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
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/print_job.h"
#include "platform/framework/print_preview_pane.h"
#include "platform/framework/prompts.h"
#include "platform/raster/band_painter.h"
#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/shape_picture.h"
#include "shape/graph_passages.h"
#include "shape/graph_solution.h"
#include "shape/square_passages.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace {

constexpr QSize kEmptyScrollSize(10000, 10000);
constexpr int kProgressEveryMs = 100;
constexpr qreal kPointsPerInch = 72;
constexpr int kPlayClockMs = 1000;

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

// A maze and its picture made on the generating thread, for the view to take.
struct CHalvekView::NewPicture {
    // Refused: a maze of that shape cannot be made; the view stays as it was.
    enum class Outcome { Made, Cancelled, OutOfMemory, Refused };
    Outcome outcome = Outcome::OutOfMemory;
    docview::MazeOrigin origin;
    std::optional<maze::CarvedMaze> carved;
    std::optional<platform::Raster> raster;
    platform::ColorRef windowColor = platform::kWhite;
    maze::Doors doors;
    bool solve = false;
    std::vector<std::int32_t> solution;
    docview::ShapeOptions shapeOptions;
    docview::ShapeDoors shapeDoors;
    std::optional<docview::ShapedPicture> shaped;
    shape::ShapedMazeError shapeError = shape::ShapedMazeError::None;

    // Carving makes the first half of the progress, painting the second.
    void Make(const maze::MazeParameters& p, int depth, platform::TaskControl& control) {
        carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
        if (!carved) return;
        const auto carving = [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total, 0, 500);
        };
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
        if (solve && !EnsureSolution(*carved, doors, solution)) return;
        const maze::PictureSize size = maze::PictureSizeFor(p);
        raster = platform::Raster::Create(size.width, size.height, depth);
        if (!raster) return;
        const maze::MazeBands bands(*carved, p, windowColor, depth, maze::MazeMarks{doors, solution});
        const bool painted = platform::PaintBands(bands, *raster, [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total, 500, 1000);
        });
        outcome = painted ? Outcome::Made : Outcome::Cancelled;
    }

    // The same for a maze of any shape, from its bands.
    void MakeShaped(const maze::MazeParameters& p, int depth, platform::TaskControl& control) {
        origin.seed = maze::ClockSeed();
        docview::ShapedPicture::Made made = docview::ShapedPicture::Make(
            shapeOptions, p, origin.algorithm, origin.seed, origin.braidPercent, shapeDoors, solve,
            [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total, 0, 500); });
        shapeError = made.error;
        if (made.error == shape::ShapedMazeError::Cancelled) outcome = Outcome::Cancelled;
        if (made.error != shape::ShapedMazeError::None) {
            if (made.error != shape::ShapedMazeError::OutOfMemory && made.error != shape::ShapedMazeError::Cancelled)
                outcome = Outcome::Refused;
            return;
        }
        shaped = std::move(made.picture);
        bool cancelled = false;
        raster = shaped->Paint(shaped->marks(), windowColor, depth, solve, [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total, 500, 1000);
        }, cancelled);
        if (raster) outcome = Outcome::Made;
        else if (cancelled) outcome = Outcome::Cancelled;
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
    };
    return kTable;
}

CHalvekView::CHalvekView(QWidget* parent)
    : CommandTable(parent),
      progressTimer_(new QTimer(this)),
      cancelKey_(new QShortcut(QKeySequence(Qt::Key_Escape), this)),
      playClock_(new QTimer(this)) {
    SetScrollSizes(kEmptyScrollSize);
    progressTimer_->setInterval(kProgressEveryMs);
    connect(progressTimer_, &QTimer::timeout, this, &CHalvekView::ShowProgress);
    cancelKey_->setContext(Qt::WindowShortcut);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] {
        if (busyTask_ != nullptr) busyTask_->Cancel();
    });
    playClock_->setInterval(kPlayClockMs);
    connect(playClock_, &QTimer::timeout, this, &CHalvekView::ShowPlayStatus);
}

CHalvekView::~CHalvekView() { ReleasePicture(); }

void CHalvekView::ReleasePicture() {
    EndPlay();
    if (m_pMemDC) {
        if (m_pOldBitmap != nullptr) m_pMemDC->SelectRaster(m_pOldBitmap);
        m_pMemDC.reset();
    }
    m_pBitmap.reset();
    m_pOldBitmap = nullptr;
    carved_.reset();
    shaped_.reset();
}

void CHalvekView::GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows,
                               maze::Algorithm algorithm, int braidPercent, const docview::ShapeOptions& shape) {
    const maze::MazeParameters parameters{width, height, cols, rows};
    if (IsBusy() || maze::CheckParameters(parameters) != maze::ParameterError::None) return;
    NewPicture made;
    made.origin = {algorithm, 0, braidPercent};
    made.windowColor = platform::SystemWindowColor();
    made.doors = DoorsFitting(doors_, cols, rows);
    made.solve = showSolution_;
    const int depth = platform::DisplayDepth();
    if (shape.IsPlain()) {
        RunBusy(res::texts::kGenerating,
                [&made, &parameters, depth](platform::TaskControl& control) { made.Make(parameters, depth, control); });
    } else {
        made.shapeOptions = shape;
        made.shapeDoors = shapeDoors_;
        RunBusy(res::texts::kGenerating, [&made, &parameters, depth](platform::TaskControl& control) {
            made.MakeShaped(parameters, depth, control);
        });
    }
    if (made.outcome == NewPicture::Outcome::Cancelled) return;
    if (made.outcome == NewPicture::Outcome::Refused) {
        ShowMessage(docview::ShapedMazeFailureText(made.shapeError, shape, algorithm));
        return;
    }
    InstallPicture(made, parameters);
}

// The old picture goes first, then the new one is selected into a fresh
// surface, as every new maze replaces the last whether or not it was made.
void CHalvekView::InstallPicture(NewPicture& made, const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    m_nPictureWidth = size.width;
    m_nPictureHeight = size.height;
    SetScrollSizes(QSize(m_nPictureWidth, m_nPictureHeight));
    ReleasePicture();
    if (made.outcome == NewPicture::Outcome::Made) {
        m_pMemDC = std::make_unique<platform::Surface>(made.raster->format().depth());
        m_pBitmap = std::make_unique<platform::Raster>(std::move(*made.raster));
        m_pOldBitmap = m_pMemDC->SelectRaster(m_pBitmap.get());
        if (made.shaped) {
            shaped_ = std::make_unique<docview::ShapedPicture>(std::move(*made.shaped));
            shapeDoors_ = shaped_->marks().chosen;
        } else {
            carved_ = std::make_unique<maze::CarvedMaze>(std::move(*made.carved));
        }
        pictureParameters_ = parameters;
        origin_ = made.origin;
        pictureWindowColor_ = made.windowColor;
        doors_ = made.doors;
        solution_ = std::move(made.solution);
    } else {
        ShowMemoryError();
    }
    viewport()->update();
    PictureChanged();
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
    if (IsBusy() || Picture() == nullptr) return result;
    // Made again from the maze, in the colours the picture was made in.
    const int depth = m_pBitmap->format().depth();
    std::optional<maze::MazeBands> squareBands;
    std::optional<shape::ShapeBands> shapeBands;
    if (shaped_) {
        shapeBands = shape::ShapeBands::Create(shaped_->Scene(showSolution_), maze::PictureSizeFor(pictureParameters_),
                                               pictureWindowColor_, depth);
        if (!shapeBands) return {bmp::WriteResult::Status::OutOfMemory, {}, 0};
    } else {
        squareBands.emplace(*carved_, pictureParameters_, pictureWindowColor_, depth, Marks(showSolution_));
    }
    const platform::BandSource& bands = shaped_ ? static_cast<const platform::BandSource&>(*shapeBands) : *squareBands;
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
    if (IsBusy() || Picture() == nullptr) return;
    if (shaped_) {
        SetShapeMarks(shaped_->marks().chosen, showSolution);
        return;
    }
    const bool sameDoors = doors.entrance == doors_.entrance && doors.exit == doors_.exit;
    std::vector<std::int32_t> solution = sameDoors ? solution_ : std::vector<std::int32_t>{};
    std::optional<platform::Raster> raster;
    bool made = false;
    const int depth = m_pBitmap->format().depth();
    RunBusy(res::texts::kDrawing, [&](platform::TaskControl& control) {
        if (showSolution && !EnsureSolution(*carved_, doors, solution)) return;
        raster = platform::Raster::Create(m_nPictureWidth, m_nPictureHeight, depth);
        if (!raster) return;
        const std::span<const std::int32_t> shown = showSolution ? solution : std::span<const std::int32_t>();
        const maze::MazeBands bands(*carved_, pictureParameters_, pictureWindowColor_, depth, {doors, shown});
        made = platform::PaintBands(bands, *raster, [&control](std::int64_t done, std::int64_t total) {
            return control.Report(done, total);
        });
    });
    if (!made) {
        if (!raster || (showSolution && solution.empty())) {
            ShowMemoryError();
        }
        return;
    }
    // The finished picture replaces the shown one in the same surface.
    m_pMemDC->SelectRaster(m_pOldBitmap);
    *m_pBitmap = std::move(*raster);
    m_pMemDC->SelectRaster(m_pBitmap.get());
    if (!sameDoors) EndPlay();
    doors_ = doors;
    showSolution_ = showSolution;
    solution_ = std::move(solution);
    viewport()->update();
    PictureChanged();
}

bool CHalvekView::SetShapeMarks(const docview::ShapeDoors& doors, bool showSolution) {
    if (IsBusy() || Shaped() == nullptr) return false;
    docview::ShapedPicture::Marks marks;
    auto found = docview::ShapedPicture::MarkResult::OutOfMemory;
    std::optional<platform::Raster> raster;
    bool cancelled = false;
    RunBusy(res::texts::kDrawing, [&](platform::TaskControl& control) {
        found = shaped_->FindMarks(doors, showSolution, marks);
        if (found != docview::ShapedPicture::MarkResult::Done) return;
        raster = shaped_->Paint(marks, pictureWindowColor_, m_pBitmap->format().depth(), showSolution,
                                [&control](std::int64_t done, std::int64_t total) { return control.Report(done, total); },
                                cancelled);
    });
    if (found == docview::ShapedPicture::MarkResult::NoPath) {
        ShowMessage(res::texts::Text(res::texts::kShapeNoPath));
        return false;
    }
    if (!raster) {
        if (!cancelled) ShowMemoryError();
        return false;
    }
    m_pMemDC->SelectRaster(m_pOldBitmap);
    *m_pBitmap = std::move(*raster);
    m_pMemDC->SelectRaster(m_pBitmap.get());
    if (doors != shaped_->marks().chosen) EndPlay();
    shaped_->SetMarks(std::move(marks));
    shapeDoors_ = doors;
    showSolution_ = showSolution;
    viewport()->update();
    PictureChanged();
    return true;
}

// A PDF's page is turned as a printout's: as the user turned it in print
// setup, or else the way the maze shows larger.
std::optional<QPageLayout::Orientation> CHalvekView::PdfOrientation() const {
    if (!orientationChosen_ || printer_ == nullptr) return std::nullopt;
    return printer_->pageLayout().orientation();
}

std::optional<QString> CHalvekView::ExportPicture(const docview::ExportChoice& choice) {
    if (IsBusy() || Picture() == nullptr) return std::nullopt;
    if (shaped_) return ExportShaped(choice);
    std::vector<std::int32_t> solution = solution_;
    std::optional<QString> failure;
    const int depth = m_pBitmap->format().depth();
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

// Runs `work` on its own thread and returns once it has ended, keeping the
// window answering meanwhile. Commands that need the picture are disabled
// for the time, and closing the window cancels the work.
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

const platform::Raster* CHalvekView::Picture() const { return carved_ || shaped_ ? m_pBitmap.get() : nullptr; }

QImage CHalvekView::PictureImage() const {
    const platform::Raster* picture = Picture();
    if (picture == nullptr) return {};
    return QImage(reinterpret_cast<const uchar*>(picture->Row(0)), picture->width(), picture->height(),
                  static_cast<qsizetype>(picture->width()) * 4, QImage::Format_RGB32);
}

void CHalvekView::OnInitialUpdate() {
    platform::ScrollView::OnInitialUpdate();
    SetScrollSizes(kEmptyScrollSize);
}

void CHalvekView::OnDraw(QPainter& painter) {
    if (GetDocument() == nullptr || m_nPictureWidth == 0) return;
    const QImage image = PictureImage();
    if (image.isNull()) return;
    const QRect visible = QRect(GetDeviceScrollPosition(), viewport()->size()) & image.rect();
    if (!visible.isEmpty()) painter.drawImage(visible.topLeft(), image, visible);
    if (play_) {
        const shape::Point topLeft = FromContent(QPointF(GetDeviceScrollPosition()));
        const shape::Point bottomRight = FromContent(QPointF(GetDeviceScrollPosition() + QPoint(viewport()->width(), viewport()->height())));
        play_->Paint(painter, [this](shape::Point point) { return ToContent(point); },
                     QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y)));
    }
}

// The maze as lines, not the raster: sharp at the printer's resolution and
// at every zoom step of the preview, with the doors and the solution as the
// view shows them.
void CHalvekView::OnPrint(QPainter& painter, const QRect& page) {
    if (Picture() == nullptr || page.isEmpty()) return;
    if (shaped_) {
        const shape::ShapeScene scene = shaped_->Scene(showSolution_);
        render::PaintFitted(painter, render::ShapePictureOf(scene, pictureParameters_), page,
                            painter.device()->logicalDpiX() / kPointsPerInch);
        return;
    }
    const render::MazeScene scene{carved_.get(), pictureParameters_, Marks(showSolution_)};
    render::PaintFitted(painter, scene, page, painter.device()->logicalDpiX() / kPointsPerInch);
}

bool CHalvekView::PrintTo(QPrinter& printer) {
    lastPrintOk_ = platform::PrintOnePage(*this, printer);
    if (lastPrintOk_) return true;
    platform::Prompts::Current().Message(window(), platform::strings::Text(platform::strings::kPrintFailed),
                                         platform::MessageIcon::Error);
    return false;
}

// The same rule as the PDF export's, so that a maze prints as it exports,
// unless the user turned the page in print setup. Without a maze the page
// stays as it is.
void CHalvekView::FitPrinterOrientation() {
    if (printer_ == nullptr || orientationChosen_ || Picture() == nullptr) return;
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
    auto* frame = dynamic_cast<platform::FrameWindow*>(window());
    if (frame == nullptr || printer_ == nullptr) {
        platform::Prompts::Current().Message(window(), platform::strings::Text(platform::strings::kCommandFailed),
                                             platform::MessageIcon::Error);
        return;
    }
    FitPrinterOrientation();
    auto* pane = new platform::PrintPreviewPane(*this, *printer_, res::TableString, frame);
    pane->onClose = [frame] { frame->EndPreview(); };
    pane->onPrint = [this, frame] {
        frame->EndPreview();
        OnFilePrint();
    };
    frame->StartPreview(pane);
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
    if (dialog.exec() != QDialog::Accepted) return;
    SetMarks(dialog.doors(), showSolution_);
}

// The figures are found on the working thread: on a big maze they take
// a breadth-first search or two.
void CHalvekView::OnMazeStatistics() {
    if (IsBusy() || Picture() == nullptr) return;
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
    const int depth = m_pBitmap->format().depth();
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
    if (dialog.exec() != QDialog::Accepted) return;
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
    ui.enabled = !IsBusy() && Picture() != nullptr;
    if (ui.id == res::kIdMazeSolution) ui.checked = showSolution_;
    if (ui.id == res::kIdMazePlay) ui.checked = play_ != nullptr;
}

void CHalvekView::OnMazePlay() {
    if (play_) return EndPlay();
    StartPlay();
}

// The doors are placed first, as the doors dialog would place them, so the
// picture shows where the walk begins and ends.
void CHalvekView::StartPlay() {
    if (IsBusy() || Picture() == nullptr) return;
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
            search = [picture = shaped_.get(), ends] {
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
            search = [carved = carved_.get(), from = entrance.cell, to = exit.cell] {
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

QPointF CHalvekView::ToContent(const shape::Point& point) const { return {point.x + 0.5, point.y + 0.5}; }

shape::Point CHalvekView::FromContent(QPointF point) const { return {point.x() - 0.5, point.y() - 0.5}; }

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

// While a game is on, the arrows walk (Shift runs) and Esc ends it; every
// other key, and every key without a game, scrolls as before.
void CHalvekView::keyPressEvent(QKeyEvent* event) {
    if (!play_) return platform::ScrollView::keyPressEvent(event);
    struct ArrowKey {
        int key;
        double dx, dy;
    };
    static constexpr ArrowKey kArrows[] = {{Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0},
                                           {Qt::Key_Right, 1, 0}};
    if (event->key() == Qt::Key_Escape) return EndPlay();
    for (const ArrowKey& arrow : kArrows) {
        if (event->key() != arrow.key) continue;
        const bool run = (event->modifiers() & Qt::ShiftModifier) != 0;
        AfterPlayMove(play_->Arrow(arrow.dx, arrow.dy, run));
        return;
    }
    platform::ScrollView::keyPressEvent(event);
}

void CHalvekView::mousePressEvent(QMouseEvent* event) {
    if (!play_ || event->button() != Qt::LeftButton) return platform::ScrollView::mousePressEvent(event);
    AfterPlayMove(play_->PressAt(FromContent(event->position() + QPointF(GetDeviceScrollPosition()))));
}

void CHalvekView::mouseMoveEvent(QMouseEvent* event) {
    if (!play_ || (event->buttons() & Qt::LeftButton) == 0) return platform::ScrollView::mouseMoveEvent(event);
    AfterPlayMove(play_->DragTo(FromContent(event->position() + QPointF(GetDeviceScrollPosition()))));
}

void CHalvekView::PictureChanged() {
    overviewImage_ = QImage();
    if (onShownChanged) onShownChanged();
}

void CHalvekView::scrollContentsBy(int dx, int dy) {
    platform::ScrollView::scrollContentsBy(dx, dy);
    if (onShownChanged) onShownChanged();
}

void CHalvekView::resizeEvent(QResizeEvent* event) {
    platform::ScrollView::resizeEvent(event);
    if (onShownChanged) onShownChanged();
}

// Made again only for another size or another picture.
QImage CHalvekView::OverviewImage(QSize size) {
    const QImage picture = PictureImage();
    if (picture.isNull() || size.isEmpty()) return {};
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
    if (overviewImage_.size() != fitted) {
        overviewImage_ = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return overviewImage_;
}

QRectF CHalvekView::ShownFraction() const {
    if (Picture() == nullptr || m_nPictureWidth == 0 || m_nPictureHeight == 0) return {};
    const QPointF at(GetDeviceScrollPosition());
    return {at.x() / m_nPictureWidth, at.y() / m_nPictureHeight, double(viewport()->width()) / m_nPictureWidth,
            double(viewport()->height()) / m_nPictureHeight};
}

void CHalvekView::CentreOn(QPointF fraction) {
    if (Picture() == nullptr) return;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(fraction.x() * m_nPictureWidth - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(fraction.y() * m_nPictureHeight - viewport()->height() / 2.0)));
}
