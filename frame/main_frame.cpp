/*
 * Builds the main window around its bars, customization, docking and stored settings, and handles
 * the commands for look, language, customizing and the overview pane. The constructor reads the
 * stored look and wires the objects together; LoadFrame then creates the bars and restores the
 * saved layout onto them, and OnClose saves it again. Commands reach the handlers through the
 * table in Commands, whose update handlers set the enabled and checked state of their items. The
 * look and the recent files live in the host, while the language picked for the next start is held
 * here.
 */
#include "frame/main_frame.h"

#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "frame/application_look_setting.h"
#include "frame/language_setting.h"
#include "frame/main_frame_host.h"
#include "frame/overview_pane.h"
#include "platform/framework/customize_dialog.h"
#include "platform/framework/indicator_status_bar.h"
#include "platform/framework/prompts.h"
#include "platform/framework/recent_file_menu.h"
#include "platform/framework/translation.h"
#include "platform/framework/workspace_state.h"
#include "platform/looks/look_manager.h"
#include "platform/user_images/user_images.h"
#include "res/accelerators.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/tool_bars.h"
#include "res/window_texts.h"

namespace {

constexpr const char* kGeometryKey = "Workspace/Geometry";
constexpr const char* kStateKey = "Workspace/State";
constexpr const char* kStatusBarKey = "Workspace/StatusBar";
constexpr const char* kWorkspaceGroup = "Workspace";
// Where an earlier version kept the customizations as one text value; it
// is read no more and goes at the next save.
constexpr const char* kOldCustomizationKey = "Workspace/Customization";
constexpr const char* kIconPath = ":/res/halvek.ico";
constexpr QSize kFirstSize(960, 720);

// The commands personalized menus always show.
QList<platform::CommandId> BasicCommands() {
    QList<platform::CommandId> commands = {
        platform::kIdFileNew,       platform::kIdFileOpen,     platform::kIdFileSave,           platform::kIdFilePrint,
        platform::kIdAppExit,       platform::kIdEditCut,      platform::kIdEditPaste,          platform::kIdEditUndo,
        platform::kIdAppAbout,      platform::kIdViewStatusBar, platform::kIdViewToolBar,       res::kIdViewAppLookOff2003,
        res::kIdViewAppLookVs2005,  res::kIdViewAppLookOff2007Blue, res::kIdViewAppLookOff2007Aqua,
        res::kIdViewAppLookOff2007Black, res::kIdViewAppLookOff2007Silver,
        // The maze menu is short and new: all of it shows from the start.
        res::kIdMazeDoors,          res::kIdMazeSolution,      res::kIdMazeExport,
        res::kIdMazeLoops,          res::kIdMazeStatistics,    res::kIdMazeMaskPicture,
        res::kIdMazeMaskText,       res::kIdMazeWallWidth,
        res::kIdViewZoomIn,         res::kIdViewZoomOut,       res::kIdViewZoomActual,          res::kIdViewZoomFit,
        res::kIdMazeBook,
        res::kIdMazePlay,           res::kIdViewOverview,
        res::kIdViewLanguageChinese, res::kIdViewLanguageEnglish,
    };
    for (platform::CommandId id = res::kIdMazeAlgorithmFirst; id <= res::kIdMazeAlgorithmLast; ++id)
        commands.append(id);
    for (platform::CommandId id = res::kIdMazeShapeFirst; id <= res::kIdMazeShapeLast; ++id) commands.append(id);
    return commands;
}

} // namespace

std::span<const platform::CommandEntry<CMainFrame>> CMainFrame::Commands() {
    // The span returned below points into this array, so it must be static; a local one would be
    // gone when the caller reads it.
    static constexpr platform::CommandEntry<CMainFrame> kTable[] = {
        platform::Row(res::kIdViewCustomize, &CMainFrame::OnCustomize),
        platform::RangeRow(res::kIdViewAppLookWin2000, res::kIdViewAppLookOff2007Aqua, &CMainFrame::OnLookCommand,
                           &CMainFrame::OnUpdateApplicationLook),
        platform::RangeRow(res::kIdViewLanguageChinese, res::kIdViewLanguageEnglish, &CMainFrame::OnLanguage,
                           &CMainFrame::OnUpdateLanguage),
        platform::Row(res::kIdViewOverview, &CMainFrame::OnViewOverview, &CMainFrame::OnUpdateViewOverview),
    };
    return kTable;
}

CMainFrame::CMainFrame(MainFrameHost& host)
    : host_(host), customization_(*this, res::TableString), bars_(*this, customization_),
      chosenLanguage_(host.DisplayLanguage()) {
    // The stored look goes to the host only; OnCreate reads it back from there and applies it.
    host_.SetApplicationLook(ReadApplicationLook());
    SetApplicationTarget(&host_.ApplicationTarget());
    setWindowIcon(QIcon(QString::fromLatin1(kIconPath)));
    customization_.requestToolBar = [this](const QString& name) { return OnToolBarCreated(name); };
    SetCommandObserver([this](platform::CommandId id) { customization_.Personalization().AddCommandUsage(id); });
}

CMainFrame::~CMainFrame() = default;

// The bars must exist before RestoreWorkspace, since a saved layout can only be applied to widgets
// already there. When OnCreate fails, the stored workspace stays unread and the host's
// PreLoadState is not called.
bool CMainFrame::LoadFrame() {
    if (OnCreate() != 0) return false;
    OnUpdateFrameTitle(QString());
    host_.PreLoadState();
    RestoreWorkspace();
    const QString label = res::TableString(res::kIdsToolbarCustomize);
    for (int index = 0; index < 10; ++index) {
        if (platform::CustomizableToolBar* bar = customization_.GetUserToolBarByIndex(index)) {
            bar->EnableCustomizeButton(true, res::kIdViewCustomize, label, true);
        }
    }
    return true;
}

// Returns -1 as soon as one bar cannot be made, leaving the later steps undone. The order matters:
// the status bar must exist before its context menu is connected, and the menu bar before
// EnableMenuPersonalization walks its actions.
int CMainFrame::OnCreate() {
    OnApplicationLook(host_.ApplicationLook());
    customization_.Catalog().AddMenu(res::MainMenu());
    if (!bars_.CreateMenuBar(res::MainMenu())) return -1;
    customization_.SetApplicationMenu(bars_.menuBar());
    const int toolBarId = host_.HighColorImages() ? res::kIdrToolBar256 : res::kIdrMainFrame;
    if (!bars_.CreateToolBar(res::ToolBar(toolBarId), res::TableString(res::kIdsToolbarStandard))) return -1;
    bars_.toolBar()->EnableCustomizeButton(true, res::kIdViewCustomize, res::TableString(res::kIdsToolbarCustomize), true);
    customization_.InitUserToolbars(platform::kIdUserToolBarFirst, platform::kIdUserToolBarLast);
    if (!bars_.CreateStatusBar(res::StatusIndicators())) return -1;
    bars_.AddAccelerators(res::MainAccelerators());
    bars_.EnableDocking();
    CreateOverview();
    // Takes the place of the mode OnApplicationLook set at the top, so the frame starts with smart
    // docking whatever the look; the next look change sets the mode anew.
    SetDockingMode(platform::DockingMode::Smart);
    // QMainWindow opens its popup menu over tool bars, docks and the menu bar but not over the
    // status bar, so the same list is opened by hand here.
    bars_.statusBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bars_.statusBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = createPopupMenu();
        // The menu's parent is the frame, so without this each right-click would leave another
        // menu alive until the frame goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(bars_.statusBar()->mapToGlobal(at));
    });
    platform::CustomizableToolBar::EnableQuickCustomization(true);
    LoadUserImages();
    EnableMenuPersonalization();
    UpdateCommandUI();
    return 0;
}

// A missing, unreadable, malformed or too large file leaves the frame
// without user images, silently.
void CMainFrame::LoadUserImages() {
    if (customization_.Catalog().UserImageCount() > 0) return;
    customization_.Catalog().SetUserImages(platform::LoadUserImages(QString::fromLatin1(kUserImagesPath)));
}

// The recent-file menu must refresh before personalization collapses the
// menu, so it is made first.
void CMainFrame::EnableMenuPersonalization() {
    if (QAction* placeholder = bars_.FindMenuAction(platform::kIdFileMruFirst)) {
        recentFileMenu_ = std::make_unique<platform::RecentFileMenu>(*this, placeholder, host_.RecentFiles());
    }
    customization_.Personalization().SetBasicCommands(BasicCommands());
    // The list of bars stands in for its placeholder, a basic command.
    if (QAction* barList = bars_.FindMenuAction(platform::kIdViewToolBar)) {
        platform::MenuPersonalization::Exclude(qobject_cast<QMenu*>(barList->parent()));
    }
    for (QAction* top : bars_.menuBar()->actions()) {
        if (top->menu() != nullptr) customization_.Personalization().Attach(top->menu());
    }
}

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle) {
    const QString title = host_.WindowTitle();
    setWindowTitle(documentTitle.isEmpty() ? title : documentTitle + QStringLiteral(" - ") + title);
}

QMenu* CMainFrame::createPopupMenu() {
    auto* menu = new QMenu(this);
    bars_.FillBarList(menu);
    return menu;
}

// The host gets the number first, then ApplyLook switches the look and returns the docking mode
// that goes with it. OnCreate calls this too, so starting the program also writes the look back to
// the settings.
void CMainFrame::OnApplicationLook(std::uint32_t id) {
    host_.SetApplicationLook(id);
    SetDockingMode(host_.Looks().ApplyLook(id));
    update();
    WriteApplicationLook(id);
}

void CMainFrame::OnUpdateApplicationLook(platform::CmdUI& ui) {
    ui.enabled = true;
    ui.radio = true;
    ui.checked = host_.ApplicationLook() == ui.id;
}

namespace {

res::Language LanguageOfCommand(platform::CommandId id) {
    return id == res::kIdViewLanguageEnglish ? res::Language::English : res::Language::Chinese;
}

} // namespace

// The first comparison skips a repeated choice, the second decides whether a restart matters. With
// Chinese shown, picking English stores it and shows the message; picking Chinese again stores
// that but says nothing, as the window already shows it.
void CMainFrame::OnLanguage(platform::CommandId id) {
    const res::Language language = LanguageOfCommand(id);
    if (language == chosenLanguage_) return;
    chosenLanguage_ = language;
    WriteLanguage(language);
    if (language == host_.DisplayLanguage()) return;
    const char* text = language == res::Language::English ? res::texts::kEnglishAfterRestart
                                                          : res::texts::kChineseAfterRestart;
    platform::Prompts::Current().Message(this, res::TextIn(language, platform::kWindowTextsContext, text),
                                         platform::MessageIcon::Information);
}

void CMainFrame::OnUpdateLanguage(platform::CmdUI& ui) {
    ui.enabled = true;
    ui.radio = true;
    // The mark follows the pending choice, so after a switch it can sit beside a language the
    // window does not show yet.
    ui.checked = LanguageOfCommand(ui.id) == chosenLanguage_;
}

// Smart docking animates a bar into the place it will take and lets bars
// nest and move as groups; standard docking shows the plain outline only.
void CMainFrame::SetDockingMode(platform::DockingMode mode) {
    dockingMode_ = mode;
    const DockOptions smart = AnimatedDocks | AllowNestedDocks | AllowTabbedDocks | GroupedDragging;
    setDockOptions(mode == platform::DockingMode::Smart ? smart : AllowTabbedDocks);
    setAnimated(mode == platform::DockingMode::Smart);
}

void CMainFrame::OnCustomize() {
    if (customizeDialog_) {
        customizeDialog_->raise();
        customizeDialog_->activateWindow();
        return;
    }
    customizeDialog_ = new platform::CustomizeDialog(customization_, this);
    customizeDialog_->show();
}

// Runs when customization_ calls the requestToolBar callback set in the constructor. The button is
// added here because the loop in LoadFrame gives it only to bars that exist at the start.
platform::CustomizableToolBar* CMainFrame::OnToolBarCreated(const QString& name) {
    platform::CustomizableToolBar* bar = customization_.CreateUserToolBar(name);
    if (bar == nullptr) return nullptr;
    bar->EnableCustomizeButton(true, res::kIdViewCustomize, res::TableString(res::kIdsToolbarCustomize), true);
    return bar;
}

void CMainFrame::OnClose() {
    if (customizeDialog_) customizeDialog_->close();
    SaveWorkspace();
}

void CMainFrame::SaveWorkspace() const {
    QSettings settings;
    // The key constants already hold the "Workspace/" prefix, so they are used outside beginGroup;
    // inside the group they would land under "Workspace/Workspace/". RestoreWorkspace ends its
    // group before reading them for the same reason.
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kStateKey), saveState());
    // isVisibleTo asks whether the bar would show once the frame is shown, so a frame that is
    // hidden at this moment does not store the status bar as off.
    settings.setValue(QLatin1String(kStatusBarKey), bars_.statusBar()->isVisibleTo(this));
    settings.remove(QLatin1String(kOldCustomizationKey));
    settings.beginGroup(QLatin1String(kWorkspaceGroup));
    platform::WriteWorkspaceState(settings, customization_.State());
    settings.endGroup();
}

// Each value that cannot be read leaves its part at the defaults. User
// tool bars are made before the layout is restored, which places them.
void CMainFrame::RestoreWorkspace() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kWorkspaceGroup));
    customization_.Apply(platform::ReadWorkspaceState(settings));
    settings.endGroup();
    // With nothing stored the byte array is empty, restoreGeometry returns false and the window
    // takes 960 x 720.
    if (!restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray())) resize(kFirstSize);
    // Qt matches bars and docks to the saved state by object name, so each one needs a name that
    // stays the same between runs.
    restoreState(settings.value(QLatin1String(kStateKey)).toByteArray());
    const QVariant statusBar = settings.value(QLatin1String(kStatusBarKey), true);
    // Some settings formats, such as INI files, hand a stored bool back as text. Then only the
    // text "false" hides the bar; other text shows it, as does a missing value through the default
    // above.
    bars_.statusBar()->setVisible(statusBar.typeId() == QMetaType::Bool ? statusBar.toBool()
                                                                        : statusBar.toString() != QLatin1String("false"));
}


// Made before the layout is restored, which places it and shows it when
// it was shown at the last close.
void CMainFrame::CreateOverview() {
    // Takes the second line of the string as the title: "A\nB" gives "B", while a string without a
    // line break would give an empty title.
    overviewDock_ = new QDockWidget(res::TableString(res::kIdViewOverview).section(QLatin1Char('\n'), 1, 1), this);
    // saveState and restoreState find the dock by this name, so it stays untranslated and must not
    // change, or saved layouts lose the pane.
    overviewDock_->setObjectName(QStringLiteral("Overview"));
    overview_ = new OverviewPane(overviewDock_);
    overviewDock_->setWidget(overview_);
    addDockWidget(Qt::RightDockWidgetArea, overviewDock_);
    overviewDock_->hide();
}

// The toggle and the check mark in OnUpdateViewOverview use the same isVisibleTo test, so they
// agree.
void CMainFrame::OnViewOverview() { overviewDock_->setVisible(!overviewDock_->isVisibleTo(this)); }

void CMainFrame::OnUpdateViewOverview(platform::CmdUI& ui) {
    ui.enabled = true;
    ui.checked = overviewDock_->isVisibleTo(this);
}
