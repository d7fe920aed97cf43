#include "frame/main_frame.h"

#include <QIcon>
#include <QMenu>
#include <QSettings>
#include <QToolBar>

#include "app/halvek_app.h"
#include "frame/application_look_setting.h"
#include "platform/framework/document_host.h"
#include "platform/framework/indicator_status_bar.h"
#include "platform/framework/recent_file_menu.h"
#include "res/accelerators.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/tool_bars.h"

namespace {

constexpr const char* kGeometryKey = "Workspace/Geometry";
constexpr const char* kStateKey = "Workspace/State";
constexpr const char* kStatusBarKey = "Workspace/StatusBar";
constexpr const char* kIconPath = ":/res/halvek.ico";
constexpr QSize kFirstSize(960, 720);

} // namespace

const platform::CommandEntry<CMainFrame> CMainFrame::kCommands[] = {
    {.first = res::kIdViewAppLookWin2000,
     .last = res::kIdViewAppLookOff2007Aqua,
     .runWithId = &CMainFrame::OnApplicationLook,
     .update = &CMainFrame::OnUpdateApplicationLook},
};

CMainFrame::CMainFrame(CHalvekApp& app) : app_(app), bars_(*this) {
    app_.m_nApplicationLook = ReadApplicationLook();
    SetApplicationTarget(&app_);
    setWindowIcon(QIcon(QString::fromLatin1(kIconPath)));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::LoadFrame() {
    if (OnCreate() != 0) return false;
    OnUpdateFrameTitle(QString());
    RestoreWorkspace();
    return true;
}

int CMainFrame::OnCreate() {
    OnApplicationLook(static_cast<platform::CommandId>(app_.m_nApplicationLook));
    if (!bars_.CreateMenuBar(res::MainMenu())) return -1;
    const int toolBarId = app_.m_bHighColorImages ? res::kIdrToolBar256 : res::kIdrMainFrame;
    if (!bars_.CreateToolBar(res::ToolBar(toolBarId), res::LoadString(res::kIdsToolbarStandard))) return -1;
    if (!bars_.CreateStatusBar(res::StatusIndicators())) return -1;
    bars_.AddAccelerators(res::MainAccelerators());
    bars_.EnableDocking();
    bars_.statusBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bars_.statusBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = createPopupMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(bars_.statusBar()->mapToGlobal(at));
    });
    if (QAction* placeholder = bars_.FindMenuAction(platform::kIdFileMruFirst)) {
        recentFileMenu_ = std::make_unique<platform::RecentFileMenu>(*this, placeholder, app_.recentFiles());
    }
    UpdateCommandUI();
    return 0;
}

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle) {
    const QString title = app_.DocString(platform::DocStringField::WindowTitle);
    setWindowTitle(documentTitle.isEmpty() ? title : documentTitle + QStringLiteral(" - ") + title);
}

QMenu* CMainFrame::createPopupMenu() {
    auto* menu = new QMenu(this);
    bars_.FillBarList(menu);
    return menu;
}

void CMainFrame::OnApplicationLook(platform::CommandId id) {
    app_.m_nApplicationLook = id;
    WriteApplicationLook(app_.m_nApplicationLook);
}

void CMainFrame::OnUpdateApplicationLook(platform::CmdUI& ui) {
    ui.enabled = true;
    ui.radio = true;
    ui.checked = app_.m_nApplicationLook == ui.id;
}

void CMainFrame::OnClose() { SaveWorkspace(); }

void CMainFrame::SaveWorkspace() const {
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kStateKey), saveState());
    settings.setValue(QLatin1String(kStatusBarKey), bars_.statusBar()->isVisibleTo(this));
}

void CMainFrame::RestoreWorkspace() {
    QSettings settings;
    if (!restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray())) resize(kFirstSize);
    restoreState(settings.value(QLatin1String(kStateKey)).toByteArray());
    bars_.statusBar()->setVisible(settings.value(QLatin1String(kStatusBarKey), true).toBool());
}

bool CMainFrame::OnCommand(platform::CommandId id) {
    return platform::DispatchCommand<CMainFrame>(*this, kCommands, id) || platform::FrameWindow::OnCommand(id);
}

bool CMainFrame::OnUpdateCommand(platform::CmdUI& ui) {
    return platform::DispatchUpdate<CMainFrame>(*this, kCommands, ui) ||
           platform::FrameWindow::OnUpdateCommand(ui);
}
