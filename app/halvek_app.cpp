/*
 * Sets up the program around one document, one frame and one view, kept for the whole run, and
 * answers its commands. InitInstance settles language and recent files, builds the windows, then
 * carries out the command line, and shows the frame only if the program stays open. A new
 * document, an opened path and a recent file all reuse the same document, and on success end with
 * the view's OnInitialUpdate.
 */
#include "app/halvek_app.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTranslator>

#include "app/about_dlg.h"
#include "docview/halvek_doc.h"
#include "docview/halvek_view.h"
#include "frame/language_setting.h"
#include "frame/main_frame.h"
#include "frame/overview_pane.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/menu_builder.h"
#include "platform/framework/prompts.h"
#include "platform/framework/qt_translation.h"
#include "platform/framework/settings_file_guard.h"
#include "platform/looks/look_manager.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

// Part of where the settings are stored, so changing it would leave a user's existing settings
// behind.
constexpr const char* kRegistryKey = "应用程序向导生成的本地应用程序";
constexpr const char* kRecentFileSection = "Recent File List";
constexpr int kRecentFileCount = 4;

} // namespace

std::span<const platform::CommandEntry<CHalvekApp>> CHalvekApp::Commands() {
    // Static, so the span returned below stays valid after the call.
    static constexpr platform::CommandEntry<CHalvekApp> kTable[] = {
        platform::Row(platform::kIdAppAbout, &CHalvekApp::OnAbout),
        platform::Row(platform::kIdFileNew, &CHalvekApp::OnFileNew),
        platform::Row(platform::kIdFilePrintSetup, &CHalvekApp::OnFilePrintSetup),
        platform::Row(platform::kIdAppExit, &CHalvekApp::OnAppExit),
        platform::RangeRow(platform::kIdFileMruFirst, platform::kIdFileMruLast, &CHalvekApp::OnOpenRecentFile,
                           &CHalvekApp::OnUpdateRecentFile),
    };
    return kTable;
}

CHalvekApp::CHalvekApp()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      recentFiles_(QString::fromLatin1(kRecentFileSection), kRecentFileCount) {}

CHalvekApp::~CHalvekApp() {
    // The view, inside the frame, detaches from the document as it goes.
    frame_.reset();
    // Done here in the body, while the rest of the application object, which the document was
    // given as its host, is still whole.
    document_.reset();
}

bool CHalvekApp::InitInstance(const QStringList& arguments) {
    platform::CaptureSystemColors(SharedLooks().StartupPalette());
    qtTranslation_ = platform::InstallQtTranslation();
    // Both names must be set before settings are read below, as a default QSettings finds its
    // store by them. SourceString keeps the application's name the same in every display language,
    // so all share one store.
    QCoreApplication::setOrganizationName(QString::fromUtf8(kRegistryKey));
    QCoreApplication::setApplicationName(res::SourceString(res::kIdsAppTitle));
    settingsGuard_ = std::make_unique<platform::SettingsFileGuard>();
    InstallLanguage(StartupLanguage());
    recentFiles_.ReadList();
    if (!CreateDocumentAndFrame()) {
        exitCode_ = 1;
        return false;
    }
    // False is not always a failure: after a successful direct print the exit code is 0 and the
    // frame is not shown.
    if (!ProcessShellCommand(ParseCommandLine(arguments))) return false;
    frame_->show();
    return true;
}

// In English Qt's own dialogs keep their English texts too. Without its
// translation the window stays Chinese.
void CHalvekApp::InstallLanguage(res::Language language) {
    translation_ = res::LoadTranslation(language);
    language_ = translation_ ? language : res::Language::Chinese;
    if (!translation_) return;
    // Destroying a QTranslator also removes it from the application, which brings back Qt's
    // built-in English texts.
    qtTranslation_.reset();
    platform::UseEnglishLocale();
    QCoreApplication::installTranslator(translation_.get());
}

bool CHalvekApp::CreateDocumentAndFrame() {
    document_ = std::make_unique<CHalvekDoc>(this);
    frame_ = std::make_unique<CMainFrame>(*this);
    if (!frame_->LoadFrame()) return false;
    // The view lives inside the frame and goes with it, so view_ is a borrowed pointer that must
    // not be deleted here.
    view_ = new CHalvekView;
    view_->SetPrinter(printer_.get());
    view_->SetDocument(document_.get());
    frame_->SetView(view_);
    ConnectOverview();
    return true;
}

bool CHalvekApp::ProcessShellCommand(const CommandLineInfo& info) {
    switch (info.command) {
    case CommandLineInfo::ShellCommand::FileNew: OnFileNew(); return true;
    case CommandLineInfo::ShellCommand::FileOpen:
        if (OpenDocumentFile(info.fileName)) return true;
        exitCode_ = 1;
        return false;
    case CommandLineInfo::ShellCommand::FilePrint: break;
    }
    OnFileNew();
    const bool printed = OpenDocumentFile(info.fileName) && frame_->RouteCommand(platform::kIdFilePrintDirect);
    // Printing ends the program either way; only the exit code differs. A file that opens but
    // fails to print gives true && false, so 1; one that cannot be opened is never sent to the
    // printer and gives 1 too.
    exitCode_ = printed && view_->LastPrintSucceeded() ? 0 : 1;
    return false;
}

bool CHalvekApp::OpenDocumentFile(const QString& path) {
    if (!document_->OnOpenDocument(path)) {
        platform::Prompts::Current().Message(MainWindow(), platform::strings::Text(platform::strings::kOpenFailed),
                                             platform::MessageIcon::Warning);
        return false;
    }
    document_->SetPathName(path);
    view_->OnInitialUpdate();
    return true;
}

platform::LookManager& CHalvekApp::SharedLooks() {
    static platform::LookManager looks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    return looks;
}

void CHalvekApp::PreLoadState() {
    // The settings keep the menu's changes under its Chinese name.
    const QString name = res::SourceString(res::kIdsEditMenu);
    auto* menu = new QMenu(res::TableString(res::kIdsEditMenu), frame_.get());
    const platform::MenuTemplate edit = res::EditPopupMenu();
    // Only the popup of the template's first item is used, so the template must have one. frame_
    // must already be stored, which rules out a call from the frame's constructor.
    platform::MenuBuilder(*frame_, res::TableString).Fill(menu, edit.items.front().popup);
    frame_->customization().AddContextMenu(name, menu);
}

QWidget* CHalvekApp::MainWindow() { return frame_.get(); }

QString CHalvekApp::DocString(platform::DocStringField field) const {
    return platform::DocStringFieldOf(res::TableString(res::kIdrMainFrame), field);
}

void CHalvekApp::AddToRecentFileList(const QString& path) {
    recentFiles_.Add(path);
    recentFiles_.WriteList();
}

void CHalvekApp::OnDocumentTitleChanged() {
    // Either pointer can be null: the document is made before the frame, and the destructor drops
    // the frame first.
    if (frame_ && document_) frame_->OnUpdateFrameTitle(document_->GetTitle());
}

void CHalvekApp::OnAbout() {
    CAboutDlg dialog(MainWindow());
    dialog.DoModal();
}

void CHalvekApp::OnFileNew() {
    document_->SetTitle(DocString(platform::DocStringField::DocName));
    document_->OnNewDocument();
    view_->OnInitialUpdate();
}

void CHalvekApp::OnFilePrintSetup() { view_->AskPrintSetup(); }

void CHalvekApp::OnAppExit() { frame_->close(); }

void CHalvekApp::OnOpenRecentFile(platform::CommandId id) {
    // The menu ids run parallel to the list: kIdFileMruFirst + 2 is index 2, the third path. With
    // two paths stored, 2 >= 2 and nothing is opened.
    const int index = id - platform::kIdFileMruFirst;
    if (index >= recentFiles_.paths().size()) return;
    if (OpenDocumentFile(recentFiles_.paths()[index])) return;
    // OpenDocumentFile has already told the user, so the entry is dropped without another message.
    recentFiles_.Remove(index);
    recentFiles_.WriteList();
}

void CHalvekApp::OnUpdateRecentFile(platform::CmdUI& ui) {
    ui.enabled = ui.id - platform::kIdFileMruFirst < recentFiles_.paths().size();
}


void CHalvekApp::ConnectOverview() {
    CHalvekView* view = view_;
    OverviewPane* overview = frame_->overview();
    overview->SetSource({[view](QSize size) { return view->OverviewImage(size); },
                         [view] { return view->ShownFraction(); },
                         [view](QPointF at) { view->CentreOn(at); }});
    // QPointer turns null when the pane is deleted, so a change in the view after that does
    // nothing.
    view->onShownChanged = [overview = QPointer<OverviewPane>(overview)] {
        if (overview) overview->Refresh();
    };
}
