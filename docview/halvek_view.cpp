#include "docview/halvek_view.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <optional>

#include "docview/doors_dialog.h"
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
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace {

constexpr QSize kEmptyScrollSize(10000, 10000);
constexpr int kProgressEveryMs = 100;
constexpr qreal kPointsPerInch = 72;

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

} // namespace

// A maze and its picture made on the generating thread, for the view to take.
struct CHalvekView::NewPicture {
    enum class Outcome { Made, Cancelled, OutOfMemory };
    Outcome outcome = Outcome::OutOfMemory;
    docview::MazeOrigin origin;
    std::optional<maze::CarvedMaze> carved;
    std::optional<platform::Raster> raster;
    platform::ColorRef windowColor = platform::kWhite;
    maze::Doors doors;
    bool solve = false;
    std::vector<std::int32_t> solution;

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
    };
    return kTable;
}

CHalvekView::CHalvekView(QWidget* parent)
    : CommandTable(parent),
      progressTimer_(new QTimer(this)),
      cancelKey_(new QShortcut(QKeySequence(Qt::Key_Escape), this)) {
    SetScrollSizes(kEmptyScrollSize);
    progressTimer_->setInterval(kProgressEveryMs);
    connect(progressTimer_, &QTimer::timeout, this, &CHalvekView::ShowProgress);
    cancelKey_->setContext(Qt::WindowShortcut);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] {
        if (busyTask_ != nullptr) busyTask_->Cancel();
    });
}

CHalvekView::~CHalvekView() { ReleasePicture(); }

void CHalvekView::ReleasePicture() {
    if (m_pMemDC) {
        if (m_pOldBitmap != nullptr) m_pMemDC->SelectRaster(m_pOldBitmap);
        m_pMemDC.reset();
    }
    m_pBitmap.reset();
    m_pOldBitmap = nullptr;
    carved_.reset();
}

void CHalvekView::GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows,
                               maze::Algorithm algorithm, int braidPercent, const docview::ShapeOptions& /*shape*/) {
    const maze::MazeParameters parameters{width, height, cols, rows};
    if (IsBusy() || maze::CheckParameters(parameters) != maze::ParameterError::None) return;
    NewPicture made;
    made.origin = {algorithm, 0, braidPercent};
    made.windowColor = platform::SystemWindowColor();
    made.doors = DoorsFitting(doors_, cols, rows);
    made.solve = showSolution_;
    const int depth = platform::DisplayDepth();
    RunBusy(res::texts::kGenerating,
            [&made, &parameters, depth](platform::TaskControl& control) { made.Make(parameters, depth, control); });
    if (made.outcome == NewPicture::Outcome::Cancelled) return;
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
        carved_ = std::make_unique<maze::CarvedMaze>(std::move(*made.carved));
        pictureParameters_ = parameters;
        origin_ = made.origin;
        pictureWindowColor_ = made.windowColor;
        doors_ = made.doors;
        solution_ = std::move(made.solution);
    } else {
        ShowMemoryError();
    }
    viewport()->update();
}

void CHalvekView::ShowMemoryError() {
    platform::Prompts::Current().Message(window(), res::texts::Text(res::texts::kMemoryError),
                                         platform::MessageIcon::None);
}

bmp::WriteResult CHalvekView::SavePicture(int displayDepth, const std::string& path) {
    bmp::WriteResult result{bmp::WriteResult::Status::Cancelled, {}, 0};
    if (IsBusy() || Picture() == nullptr) return result;
    // Made again from the maze, in the colours the picture was made in.
    const maze::MazeBands bands(*carved_, pictureParameters_, pictureWindowColor_, m_pBitmap->format().depth(),
                                Marks(showSolution_));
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
    doors_ = doors;
    showSolution_ = showSolution;
    solution_ = std::move(solution);
    viewport()->update();
}

std::optional<QString> CHalvekView::ExportPicture(const docview::ExportChoice& choice) {
    if (IsBusy() || Picture() == nullptr) return std::nullopt;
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
                                       });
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

const platform::Raster* CHalvekView::Picture() const { return carved_ ? m_pBitmap.get() : nullptr; }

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
}

// The maze as lines, not the raster: sharp at the printer's resolution and
// at every zoom step of the preview, with the doors and the solution as the
// view shows them.
void CHalvekView::OnPrint(QPainter& painter, const QRect& page) {
    if (Picture() == nullptr || page.isEmpty()) return;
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
}
