/*
 * Holds the choices the next maze is made with and turns menu commands into changes of them or
 * into work for the views. The algorithm, the share of loops and the shape are read from the
 * settings on first use, cached in optionals, and written back when a command changes them. The
 * maze on screen stays as it is until OnGenerateMaze hands the choices to the views. Making a book
 * runs in a view's RunBusy, and IsBusy, which asks the views, greys commands out meanwhile. Saving
 * walks the views and stops at the first that is cancelled or fails.
 */
#include "docview/halvek_doc.h"

#include <QFile>
#include <algorithm>

#include "bmpfile/write_bitmap_file.h"
#include "docview/algorithm_choice.h"
#include "docview/book_request.h"
#include "docview/braid_choice.h"
#include "docview/diag_setup.h"
#include "docview/halvek_view.h"
#include "docview/loops_dialog.h"
#include "docview/mask_failure_text.h"
#include "docview/wall_width_dialog.h"
#include "docview/write_failure_text.h"
#include "maze/clock_seed.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/prompts.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "shape/carve_graph.h"
#include "shape/mask_picture.h"
#include "shape/mask_text.h"

std::span<const platform::CommandEntry<CHalvekDoc>> CHalvekDoc::Commands() {
    // Static, because the span returned points into this table after the call has ended.
    static constexpr platform::CommandEntry<CHalvekDoc> kTable[] = {
        platform::Row(platform::kIdFileOpen, &CHalvekDoc::OnGenerateMaze, &CHalvekDoc::OnUpdateWhenIdle),
        // Saving stays the framework's; only its state is decided here.
        platform::UpdateRow(platform::kIdFileSave, platform::kIdFileSaveAs, &CHalvekDoc::OnUpdateWhenIdle),
        platform::RangeRow(res::kIdMazeAlgorithmFirst, res::kIdMazeAlgorithmLast, &CHalvekDoc::OnMazeAlgorithm,
                           &CHalvekDoc::OnUpdateMazeAlgorithm),
        platform::Row(res::kIdMazeLoops, &CHalvekDoc::OnMazeLoops, &CHalvekDoc::OnUpdateWhenIdle),
        platform::RangeRow(res::kIdMazeShapeFirst, res::kIdMazeShapeLast, &CHalvekDoc::OnMazeShape,
                           &CHalvekDoc::OnUpdateMazeShape),
        platform::Row(res::kIdMazeMaskPicture, &CHalvekDoc::OnMazeMaskPicture, &CHalvekDoc::OnUpdateMazeMask),
        platform::Row(res::kIdMazeMaskText, &CHalvekDoc::OnMazeMaskText, &CHalvekDoc::OnUpdateMazeMask),
        platform::Row(res::kIdMazeWallWidth, &CHalvekDoc::OnMazeWallWidth, &CHalvekDoc::OnUpdateWhenIdle),
        platform::Row(res::kIdMazeBook, &CHalvekDoc::OnMazeBook, &CHalvekDoc::OnUpdateWhenIdle),
    };
    return kTable;
}

CHalvekDoc::CHalvekDoc(platform::DocumentHost* host) : CommandTable(host) {}

void CHalvekDoc::OnGenerateMaze() {
    CDiagSetup dialog(DialogParent());
    dialog.SetParameters(Parameters());
    if (dialog.DoModal() != platform::kIdOk) return;
    // Assigns the base part alone: the four parameters change, and the cached choices beside them
    // stay.
    static_cast<maze::MazeParameters&>(*this) = dialog.Parameters();
    const maze::Algorithm algorithm = ChosenAlgorithm();
    const int braidPercent = BraidPercent();
    for (CHalvekView* view : MazeViews())
        view->GenerateMaze(m_nWidth, m_nHeight, m_nCols, m_nRows, algorithm, braidPercent, ChosenShape());
}

QWidget* CHalvekDoc::DialogParent() const { return host() != nullptr ? host()->MainWindow() : nullptr; }

int CHalvekDoc::BraidPercent() const {
    if (!braidPercent_) braidPercent_ = docview::ReadBraidPercent();
    return *braidPercent_;
}

void CHalvekDoc::OnMazeLoops() {
    CLoopsDlg dialog(BraidPercent(), DialogParent());
    if (dialog.exec() != QDialog::Accepted) return;
    braidPercent_ = dialog.percent();
    docview::WriteBraidPercent(*braidPercent_);
}

void CHalvekDoc::OnMazeBook() {
    const std::vector<CHalvekView*> views = MazeViews();
    if (views.empty()) return;
    CBookDlg dialog(bookChoice_, DialogParent());
    if (dialog.exec() != QDialog::Accepted) return;
    // Kept before the book is made, so the next dialog opens on these answers even if this book is
    // cancelled or fails.
    bookChoice_ = dialog.choice();
    CHalvekView& view = *views.front();
    // The dialog ran its own event loop, so whether the view is free is asked after it closes.
    if (view.IsBusy()) return;
    // Gathered here so that the lazy reads of the settings happen on the window's thread, not
    // inside the work below.
    const docview::NextMaze next{Parameters(), ChosenAlgorithm(), BraidPercent(), ChosenShape(),
                                 view.Doors(),  view.ChosenShapeDoors(), maze::ClockSeed()};
    // The book makes its first maze to learn whether any of them can be
    // made, which for a large maze takes a while: not on the window's thread.
    book::BookResult made;
    // RunBusy comes back after the work has ended, so the work may write to these locals by
    // reference.
    bool cancelled = false;
    view.RunBusy(res::texts::kMakingBook, [&](platform::TaskControl& control) {
        made = book::MakeBook(docview::BookRecipeOf(bookChoice_, next), docview::WindowBookLabels());
        cancelled = control.Cancelled();
    });
    // Asked before the pages are looked at, so that Esc does not bring up the message for a failed
    // book.
    if (cancelled) return;
    if (!made.pages) {
        ShowMessage(res::texts::Text(res::texts::kBookFailed).arg(QString::fromStdString(made.error)));
        return;
    }
    const QString title = bookChoice_.title.empty() ? res::texts::Text(res::texts::kBookTitle)
                                                    : QString::fromStdString(bookChoice_.title);
    // The empty print function makes the preview print these very pages through PrintPagesAsked,
    // not the view's maze.
    view.ShowPreview(std::shared_ptr<const platform::PageSource>(std::move(made.pages)), {}, title);
}

maze::Algorithm CHalvekDoc::ChosenAlgorithm() const {
    if (!algorithm_) algorithm_ = docview::ReadAlgorithmChoice();
    return *algorithm_;
}

bool CHalvekDoc::CarvesChosenShape(maze::Algorithm algorithm) const {
    if (!docview::CanCarveWith(algorithm)) return false;
    // The algorithms that carve row by row take the rectangle alone, thick
    // walls or not; an outline or another shape needs one that carves any grid.
    const docview::ShapeOptions& chosen = ChosenShape();
    // A plain Rect takes any algorithm that passed the test above. A Rect with a mask, or any
    // other kind, passes only if CarvesGraphs accepts the algorithm.
    return (chosen.kind == shape::ShapeKind::Rect && !chosen.mask) || shape::CarvesGraphs(algorithm);
}

void CHalvekDoc::OnMazeAlgorithm(platform::CommandId id) {
    const std::optional<maze::Algorithm> algorithm = docview::AlgorithmOfCommand(id);
    // The same test as greys out the menu item, made again so that a choice that cannot carve the
    // shape is not stored, however the command came.
    if (!algorithm || !CarvesChosenShape(*algorithm)) return;
    algorithm_ = *algorithm;
    docview::WriteAlgorithmChoice(*algorithm);
}

void CHalvekDoc::OnUpdateMazeAlgorithm(platform::CmdUI& ui) {
    const std::optional<maze::Algorithm> algorithm = docview::AlgorithmOfCommand(ui.id);
    ui.enabled = algorithm && CarvesChosenShape(*algorithm);
    ui.radio = true;
    // An id that stands for no algorithm gives an empty optional, which equals no value, so its
    // item is left unmarked.
    ui.checked = algorithm == ChosenAlgorithm();
}

const docview::ShapeOptions& CHalvekDoc::ChosenShape() const {
    // The three settings are read together, so once shape_ is filled its kind, mask and wall width
    // can be changed one by one without another read.
    if (!shape_) shape_ = docview::ShapeOptions{docview::ReadShapeChoice(), docview::ReadMaskChoice(), docview::ReadWallWidth()};
    return *shape_;
}

void CHalvekDoc::OnMazeShape(platform::CommandId id) {
    const std::optional<shape::ShapeKind> kind = docview::ShapeOfCommand(id);
    if (!kind) return;
    // Called for its effect: it fills shape_, which the next line dereferences. Without it the
    // first shape command of a session could meet an empty optional.
    ChosenShape();
    shape_->kind = *kind;
    docview::WriteShapeChoice(*kind);
}

void CHalvekDoc::OnUpdateMazeShape(platform::CmdUI& ui) {
    ui.enabled = true;
    ui.radio = true;
    ui.checked = docview::ShapeOfCommand(ui.id) == ChosenShape().kind;
}

void CHalvekDoc::ChooseMask(const std::optional<shape::MaskSource>& mask) {
    // Fills shape_ first, so that setting the mask keeps the stored kind and wall width. An empty
    // mask clears the outline, here and in the settings.
    ChosenShape();
    shape_->mask = mask;
    docview::WriteMaskChoice(mask);
}

// The outline is tried at once, so that a file that is no picture, or a
// text without ink, is told now rather than at the next maze.
void CHalvekDoc::OnMazeMaskPicture() {
    const auto& mask = ChosenShape().mask;
    // Only an outline of the same kind is cleared. With a text outline set, this command goes on
    // to ask for a picture, which then replaces the text.
    if (mask && mask->kind == shape::MaskSource::Kind::Picture) return ChooseMask(std::nullopt);
    const QString path = platform::Prompts::Current().AskOpenPath(
        DialogParent(), res::texts::Text(res::texts::kMaskPictureTitle), {res::texts::Text(res::texts::kMaskPictureFilter)});
    if (path.isEmpty()) return;
    const shape::MaskSource source{shape::MaskSource::Kind::Picture, QFile::encodeName(path).toStdString()};
    // The mask read here serves as a test; what is stored is the source, that is the file's name.
    const shape::MaskResult read = shape::ReadMaskPicture(source.value);
    if (!read.ok()) return ShowMessage(docview::MaskFailureText(read.error, source));
    ChooseMask(source);
}

void CHalvekDoc::OnMazeMaskText() {
    const auto& mask = ChosenShape().mask;
    if (mask && mask->kind == shape::MaskSource::Kind::Text) return ChooseMask(std::nullopt);
    const QString text = platform::Prompts::Current().AskText(
        DialogParent(), res::texts::Text(res::texts::kMaskTextTitle), res::texts::Text(res::texts::kMaskTextLabel), {});
    if (text.isEmpty()) return;
    // The text is kept as UTF-8, unlike the picture's path, which is encoded the way the file
    // system wants names.
    const shape::MaskSource source{shape::MaskSource::Kind::Text, text.toStdString()};
    const shape::MaskResult drawn = shape::DrawMaskText(source.value);
    if (!drawn.ok()) return ShowMessage(docview::MaskFailureText(drawn.error, source));
    ChooseMask(source);
}

void CHalvekDoc::OnUpdateMazeMask(platform::CmdUI& ui) {
    ui.enabled = !IsBusy();
    // Both outline items share this handler, and an id other than the picture's counts as the
    // text's.
    const auto kind = ui.id == res::kIdMazeMaskPicture ? shape::MaskSource::Kind::Picture : shape::MaskSource::Kind::Text;
    const auto& mask = ChosenShape().mask;
    ui.checked = mask && mask->kind == kind;
}

void CHalvekDoc::OnMazeWallWidth() {
    CWallWidthDlg dialog(ChosenShape().wallWidth, DialogParent());
    if (dialog.exec() != QDialog::Accepted) return;
    // shape_ holds a value here because ChosenShape filled it when the dialog was made.
    shape_->wallWidth = dialog.width();
    docview::WriteWallWidth(shape_->wallWidth);
}

std::vector<CHalvekView*> CHalvekDoc::MazeViews() const { return ViewsOf<CHalvekView>(); }

bool CHalvekDoc::HasPicture() const {
    const auto views = MazeViews();
    return std::any_of(views.begin(), views.end(), [](const CHalvekView* view) { return view->HasPicture(); });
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
        if (!view->HasPicture()) continue;
        const bmp::WriteResult result =
            view->SavePicture(platform::DisplayDepth(), QFile::encodeName(path).toStdString());
        // No message, as the user stopped the save. SavePicture gives the same status when the
        // view is busy.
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
    // One busy view is enough to disable the document's commands, since they act on the views
    // together.
    return std::any_of(views.begin(), views.end(), [](const CHalvekView* view) { return view->IsBusy(); });
}

void CHalvekDoc::OnUpdateWhenIdle(platform::CmdUI& ui) { ui.enabled = !IsBusy(); }
