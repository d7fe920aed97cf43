/*
 * Asks the user through Qt's modal dialogs and turns the outcome into a plain path, text or bool.
 * Callers reach the questions through Prompts::Current, which gives the installed object or,
 * without one, a shared default whose virtual methods are those below. Each method blocks in its
 * dialog until the user answers. The file questions share ShowWholeColumns, which must run before
 * exec.
 */
#include "platform/framework/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "platform/framework/dialog_flags.h"
#include "platform/framework/file_columns_in_locale.h"
#include "platform/framework/focus_return.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/print_setup_dialog.h"

namespace platform {
namespace {

// Not owned: whoever installs an object keeps it alive until another, or null, takes its place.
Prompts* installed = nullptr;

QMessageBox::Icon ToBoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Room beside the caption for the title bar's icon and close box: a box
// only as wide as a short text would cut its caption short.
constexpr int kCaptionRoom = 160;

// Widens the box through its layout, because QMessageBox works out its own size from that layout
// when shown. An empty spacer in a new last row spans all columns and sets the least width: a
// caption 200 pixels wide asks for 360. The grid takes ownership of the spacer.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const int width = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kCaptionRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Qt's own file dialog opens small, its detail columns cut to "Win…age";
// it opens larger, each column as wide as its texts once the folder is read.
constexpr QSize kFileDialogSize(760, 480);

void ShowWholeColumns(QFileDialog& dialog) {
    dialog.setProxyModel(new FileColumnsInLocale(&dialog));
    // Takes the larger of each dimension: a hint of 800 by 400 gives 800 by 480.
    dialog.resize(dialog.sizeHint().expandedTo(kFileDialogSize));
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* details = dialog.findChild<QTreeView*>();
    // Without these two children there are no columns to fit, and the dialog keeps just its new
    // size.
    if (model == nullptr || details == nullptr) return;
    // Captures the view as a bare pointer, so the view is also the context object of the
    // connection and the timer below: once it is destroyed, neither calls this any more.
    const auto fit = [details] {
        for (int column = 0; column < details->model()->columnCount(details->rootIndex()); ++column) {
            details->resizeColumnToContents(column);
        }
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, details, fit);
    QTimer::singleShot(0, details, fit);  // a folder read before sends no signal
}

} // namespace

void Prompts::Message(QWidget* parent, const QString& text, MessageIcon icon) {
    // Declared before the box, so it is destroyed after the box is gone; the other questions keep
    // the same order.
    const FocusReturn focusReturn(parent);
    QMessageBox box(ToBoxIcon(icon), QApplication::applicationName(), text, QMessageBox::Ok, parent,
                    kFixedSizeDialogFlags | Qt::MSWindowsFixedSizeDialogHint);
    KeepCaptionWhole(box);
    box.button(QMessageBox::Ok)->setText(strings::Text(strings::kOk));
    box.exec();
}

QString Prompts::AskSavePath(QWidget* parent, const SaveRequest& request) {
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    // Added to a typed name that has no extension: with "pdf", "report" comes back as
    // "report.pdf".
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The filters must be in place by now, since this selects one of them.
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    dialog.selectFile(request.proposedPath);
    ShowWholeColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Written only on acceptance, so after a cancel the caller's string is as it was.
    if (request.chosenFilter != nullptr) *request.chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString Prompts::AskOpenPath(QWidget* parent, const QString& title, const QStringList& filters) {
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    ShowWholeColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool Prompts::AskPrint(QWidget* parent, QPrinter& printer) {
    const FocusReturn focusReturn(parent);
    // The dialog puts the choices into `printer` itself, among them the page range that PrintPages
    // reads.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString Prompts::AskText(QWidget* parent, const QString& title, const QString& label, const QString& text) {
    const FocusReturn focusReturn(parent);
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    // Blanks around the answer are dropped, so an accepted answer of blanks alone comes back
    // empty, just as a cancel does.
    return ok ? answer.trimmed() : QString();
}

bool Prompts::AskPrintSetup(QWidget* parent, QPrinter& printer) {
    const FocusReturn focusReturn(parent);
    PrintSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Prompts& Prompts::Current() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static Prompts qtDialogs;
    return installed != nullptr ? *installed : qtDialogs;
}

// Passing the returned pointer to Install again undoes the swap, also when it is null.
Prompts* Prompts::Install(Prompts* prompts) {
    Prompts* previous = installed;
    installed = prompts;
    return previous;
}

} // namespace platform
