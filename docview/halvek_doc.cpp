#include "docview/halvek_doc.h"

#include <QFile>
#include <algorithm>

#include "bmpfile/write_bitmap_file.h"
#include "docview/algorithm_choice.h"
#include "docview/braid_choice.h"
#include "docview/diag_setup.h"
#include "docview/halvek_view.h"
#include "docview/loops_dialog.h"
#include "docview/write_failure_text.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/prompts.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"

std::span<const platform::CommandEntry<CHalvekDoc>> CHalvekDoc::Commands() {
    static constexpr platform::CommandEntry<CHalvekDoc> kTable[] = {
        platform::Row(platform::kIdFileOpen, &CHalvekDoc::OnGenerateMaze, &CHalvekDoc::OnUpdateWhenIdle),
        // Saving stays the framework's; only its state is decided here.
        platform::UpdateRow(platform::kIdFileSave, platform::kIdFileSaveAs, &CHalvekDoc::OnUpdateWhenIdle),
        platform::RangeRow(res::kIdMazeAlgorithmFirst, res::kIdMazeAlgorithmLast, &CHalvekDoc::OnMazeAlgorithm,
                           &CHalvekDoc::OnUpdateMazeAlgorithm),
        platform::Row(res::kIdMazeLoops, &CHalvekDoc::OnMazeLoops, &CHalvekDoc::OnUpdateWhenIdle),
    };
    return kTable;
}

CHalvekDoc::CHalvekDoc(platform::DocumentHost* host) : CommandTable(host) {}

void CHalvekDoc::OnGenerateMaze() {
    CDiagSetup dialog(host() != nullptr ? host()->MainWindow() : nullptr);
    dialog.SetParameters(Parameters());
    if (dialog.DoModal() != platform::kIdOk) return;
    static_cast<maze::MazeParameters&>(*this) = dialog.Parameters();
    const maze::Algorithm algorithm = ChosenAlgorithm();
    const int braidPercent = BraidPercent();
    for (CHalvekView* view : MazeViews())
        view->GenerateMaze(m_nWidth, m_nHeight, m_nCols, m_nRows, algorithm, braidPercent);
}

int CHalvekDoc::BraidPercent() const {
    if (!braidPercent_) braidPercent_ = docview::ReadBraidPercent();
    return *braidPercent_;
}

void CHalvekDoc::OnMazeLoops() {
    CLoopsDlg dialog(BraidPercent(), host() != nullptr ? host()->MainWindow() : nullptr);
    if (dialog.exec() != QDialog::Accepted) return;
    braidPercent_ = dialog.percent();
    docview::WriteBraidPercent(*braidPercent_);
}

maze::Algorithm CHalvekDoc::ChosenAlgorithm() const {
    if (!algorithm_) algorithm_ = docview::ReadAlgorithmChoice();
    return *algorithm_;
}

void CHalvekDoc::OnMazeAlgorithm(platform::CommandId id) {
    const std::optional<maze::Algorithm> algorithm = docview::AlgorithmOfCommand(id);
    if (!algorithm || !docview::CanCarveWith(*algorithm)) return;
    algorithm_ = *algorithm;
    docview::WriteAlgorithmChoice(*algorithm);
}

void CHalvekDoc::OnUpdateMazeAlgorithm(platform::CmdUI& ui) {
    const std::optional<maze::Algorithm> algorithm = docview::AlgorithmOfCommand(ui.id);
    ui.enabled = algorithm && docview::CanCarveWith(*algorithm);
    ui.radio = true;
    ui.checked = algorithm == ChosenAlgorithm();
}

std::vector<CHalvekView*> CHalvekDoc::MazeViews() const { return ViewsOf<CHalvekView>(); }

bool CHalvekDoc::HasPicture() const {
    const auto views = MazeViews();
    return std::any_of(views.begin(), views.end(), [](const CHalvekView* view) { return view->Picture() != nullptr; });
}

void CHalvekDoc::ShowMessage(const QString& text) const {
    platform::Prompts::Current().Message(host() != nullptr ? host()->MainWindow() : nullptr, text,
                                         platform::MessageIcon::Warning);
}

bool CHalvekDoc::IsReadyToSave() {
    if (HasPicture()) return true;
    ShowMessage(res::texts::Text(res::texts::kNothingToSave));
    return false;
}

bool CHalvekDoc::OnSaveDocument(const QString& path) {
    if (!IsReadyToSave()) return false;
    for (CHalvekView* view : MazeViews()) {
        if (view->Picture() == nullptr) continue;
        const bmp::WriteResult result =
            view->SavePicture(platform::DisplayDepth(), QFile::encodeName(path).toStdString());
        if (result.status == bmp::WriteResult::Status::Cancelled) return false;
        if (!result.ok()) {
            ShowMessage(docview::WriteFailureText(
                result, path, {res::texts::kSaveFailed, res::texts::kBitmapTooLarge, res::texts::kBitmapNoMemory}));
            return false;
        }
    }
    return true;
}

bool CHalvekDoc::IsBusy() const {
    const auto views = MazeViews();
    return std::any_of(views.begin(), views.end(), [](const CHalvekView* view) { return view->IsBusy(); });
}

void CHalvekDoc::OnUpdateWhenIdle(platform::CmdUI& ui) { ui.enabled = !IsBusy(); }
