#include "docview/halvek_view.h"

#include <QPainter>
#include <QPrinter>

#include "maze/clock_seed.h"
#include "maze/maze_picture.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/print_job.h"
#include "platform/framework/print_preview_pane.h"
#include "platform/framework/prompts.h"
#include "res/string_table.h"

namespace {

constexpr QSize kEmptyScrollSize(10000, 10000);
constexpr const char* kMemoryError = "Memory Error!";

} // namespace

const platform::CommandEntry<CHalvekView> CHalvekView::kCommands[] = {
    {.first = platform::kIdFilePrint, .last = platform::kIdFilePrint, .run = &CHalvekView::OnFilePrint},
    {.first = platform::kIdFilePrintDirect,
     .last = platform::kIdFilePrintDirect,
     .run = &CHalvekView::OnFilePrintDirect},
    {.first = platform::kIdFilePrintPreview,
     .last = platform::kIdFilePrintPreview,
     .run = &CHalvekView::OnFilePreview},
};

CHalvekView::CHalvekView(QWidget* parent) : platform::ScrollView(parent) { SetScrollSizes(kEmptyScrollSize); }

CHalvekView::~CHalvekView() { ReleasePicture(); }

void CHalvekView::ReleasePicture() {
    if (m_pMemDC) {
        if (m_pOldBitmap != nullptr) m_pMemDC->SelectRaster(m_pOldBitmap);
        m_pMemDC.reset();
    }
    m_pBitmap.reset();
    m_pOldBitmap = nullptr;
    pictureDrawn_ = false;
}

bool CHalvekView::MakePicture() {
    const int depth = platform::DisplayDepth();
    m_pMemDC = std::make_unique<platform::Surface>(depth);
    auto raster = platform::Raster::Create(m_nPictureWidth, m_nPictureHeight, depth);
    if (!raster) return false;
    m_pBitmap = std::make_unique<platform::Raster>(std::move(*raster));
    m_pOldBitmap = m_pMemDC->SelectRaster(m_pBitmap.get());
    return m_pOldBitmap != nullptr;
}

void CHalvekView::GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows) {
    const maze::MazeParameters parameters{width, height, cols, rows};
    if (maze::CheckParameters(parameters) != maze::ParameterError::None) return;
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    m_nPictureWidth = size.width;
    m_nPictureHeight = size.height;
    SetScrollSizes(QSize(m_nPictureWidth, m_nPictureHeight));
    ReleasePicture();
    if (!MakePicture()) {
        platform::Prompts::Current().Message(window(), QString::fromLatin1(kMemoryError), platform::MessageIcon::None);
    } else {
        const maze::DrawResult result =
            maze::DrawMaze(*m_pMemDC, parameters, platform::SystemWindowColor(), maze::ClockSeed);
        pictureDrawn_ = result == maze::DrawResult::Done;
        if (result == maze::DrawResult::OutOfMemory) {
            platform::Prompts::Current().Message(window(), QString::fromLatin1(kMemoryError),
                                                 platform::MessageIcon::None);
        }
    }
    viewport()->update();
}

const platform::Raster* CHalvekView::Picture() const { return pictureDrawn_ ? m_pBitmap.get() : nullptr; }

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

void CHalvekView::OnPrint(QPainter& painter, const QRect& page) {
    const QImage image = PictureImage();
    if (image.isNull() || page.isEmpty()) return;
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    // The raster's unused top byte is zero, which scaled drawing would take
    // for transparency; a 24-bit copy has no such byte.
    painter.drawImage(QRect(page.topLeft(), fitted), image.convertToFormat(QImage::Format_RGB888));
}

bool CHalvekView::PrintTo(QPrinter& printer) {
    lastPrintOk_ = platform::PrintOnePage(*this, printer);
    if (lastPrintOk_) return true;
    platform::Prompts::Current().Message(window(), QString::fromUtf8(platform::strings::kPrintFailed),
                                         platform::MessageIcon::Error);
    return false;
}

void CHalvekView::OnFilePrint() {
    lastPrintOk_ = false;
    if (printer_ == nullptr || !platform::Prompts::Current().AskPrint(window(), *printer_)) return;
    PrintTo(*printer_);
}

void CHalvekView::OnFilePrintDirect() {
    lastPrintOk_ = false;
    if (printer_ != nullptr) PrintTo(*printer_);
}

void CHalvekView::OnFilePreview() {
    auto* frame = dynamic_cast<platform::FrameWindow*>(window());
    if (frame == nullptr || printer_ == nullptr) {
        platform::Prompts::Current().Message(window(), QString::fromUtf8(platform::strings::kCommandFailed),
                                             platform::MessageIcon::Error);
        return;
    }
    auto* pane = new platform::PrintPreviewPane(*this, *printer_, res::TableString, frame);
    pane->onClose = [frame] { frame->EndPreview(); };
    pane->onPrint = [this, frame] {
        frame->EndPreview();
        OnFilePrint();
    };
    frame->StartPreview(pane);
}

bool CHalvekView::OnCommand(platform::CommandId id) {
    return platform::DispatchCommand<CHalvekView>(*this, kCommands, id) || platform::ScrollView::OnCommand(id);
}

bool CHalvekView::OnUpdateCommand(platform::CmdUI& ui) {
    return platform::DispatchUpdate<CHalvekView>(*this, kCommands, ui) || platform::ScrollView::OnUpdateCommand(ui);
}
