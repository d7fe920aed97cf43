#include "docview/halvek_doc.h"

#include <QDir>
#include <QFile>

#include "bmpfile/write_bitmap_file.h"
#include "docview/diag_setup.h"
#include "docview/halvek_view.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/file_error_text.h"
#include "platform/framework/prompts.h"

namespace {

constexpr const char* kNothingToSave = "还没有可以保存的迷宫。请先生成新迷宫(Ctrl+O)。";
constexpr const char* kSaveFailed = "无法保存文件 %1。\n%2";
constexpr const char* kTooLarge = "迷宫图形太大，无法写成位图文件。";
constexpr const char* kNoMemory = "内存不足，无法写出位图文件。";

QString DescribeFailure(const bmp::WriteResult& result) {
    switch (result.status) {
    case bmp::WriteResult::Status::TooLarge: return QString::fromUtf8(kTooLarge);
    case bmp::WriteResult::Status::OutOfMemory: return QString::fromUtf8(kNoMemory);
    case bmp::WriteResult::Status::FileError:
    case bmp::WriteResult::Status::Cancelled:
    case bmp::WriteResult::Status::Written: break;
    }
    return platform::FileErrorText(result.code, result.reason);
}

} // namespace

const platform::CommandEntry<CHalvekDoc> CHalvekDoc::kCommands[] = {
    {.first = platform::kIdFileOpen,
     .last = platform::kIdFileOpen,
     .run = &CHalvekDoc::OnGenerateMaze,
     .update = &CHalvekDoc::OnUpdateWhenIdle},
    // Saving stays the framework's; only its state is decided here.
    {.first = platform::kIdFileSave, .last = platform::kIdFileSaveAs, .update = &CHalvekDoc::OnUpdateWhenIdle},
};

CHalvekDoc::CHalvekDoc(platform::DocumentHost* host) : platform::Document(host) {}

void CHalvekDoc::OnGenerateMaze() {
    CDiagSetup dialog(host() != nullptr ? host()->MainWindow() : nullptr);
    dialog.m_nWidth = static_cast<std::uint32_t>(m_nWidth);
    dialog.m_nHeight = static_cast<std::uint32_t>(m_nHeight);
    dialog.m_nCols = static_cast<std::uint32_t>(m_nCols);
    dialog.m_nRows = static_cast<std::uint32_t>(m_nRows);
    if (dialog.DoModal() != platform::kIdOk) return;
    m_nWidth = static_cast<std::int32_t>(dialog.m_nWidth);
    m_nHeight = static_cast<std::int32_t>(dialog.m_nHeight);
    m_nCols = static_cast<std::int32_t>(dialog.m_nCols);
    m_nRows = static_cast<std::int32_t>(dialog.m_nRows);
    for (platform::ScrollView* view : views()) {
        if (auto* mazeView = dynamic_cast<CHalvekView*>(view)) mazeView->GenerateMaze(m_nWidth, m_nHeight, m_nCols, m_nRows);
    }
}

bool CHalvekDoc::HasPicture() const {
    for (platform::ScrollView* view : views()) {
        auto* mazeView = dynamic_cast<CHalvekView*>(view);
        if (mazeView != nullptr && mazeView->Picture() != nullptr) return true;
    }
    return false;
}

void CHalvekDoc::ShowMessage(const QString& text) const {
    platform::Prompts::Current().Message(host() != nullptr ? host()->MainWindow() : nullptr, text,
                                         platform::MessageIcon::Warning);
}

bool CHalvekDoc::IsReadyToSave() {
    if (HasPicture()) return true;
    ShowMessage(QString::fromUtf8(kNothingToSave));
    return false;
}

bool CHalvekDoc::OnSaveDocument(const QString& path) {
    if (!IsReadyToSave()) return false;
    for (platform::ScrollView* view : views()) {
        auto* mazeView = dynamic_cast<CHalvekView*>(view);
        if (mazeView == nullptr || mazeView->Picture() == nullptr) continue;
        const bmp::WriteResult result =
            mazeView->SavePicture(platform::DisplayDepth(), QFile::encodeName(path).toStdString());
        if (result.status == bmp::WriteResult::Status::Cancelled) return false;
        if (!result.ok()) {
            ShowMessage(QString::fromUtf8(kSaveFailed).arg(QDir::toNativeSeparators(path), DescribeFailure(result)));
            return false;
        }
    }
    return true;
}

bool CHalvekDoc::IsBusy() const {
    for (platform::ScrollView* view : views()) {
        auto* mazeView = dynamic_cast<CHalvekView*>(view);
        if (mazeView != nullptr && mazeView->IsBusy()) return true;
    }
    return false;
}

void CHalvekDoc::OnUpdateWhenIdle(platform::CmdUI& ui) { ui.enabled = !IsBusy(); }

bool CHalvekDoc::OnCommand(platform::CommandId id) {
    return platform::DispatchCommand<CHalvekDoc>(*this, kCommands, id) || platform::Document::OnCommand(id);
}

bool CHalvekDoc::OnUpdateCommand(platform::CmdUI& ui) {
    return platform::DispatchUpdate<CHalvekDoc>(*this, kCommands, ui) || platform::Document::OnUpdateCommand(ui);
}
