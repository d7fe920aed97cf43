#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>

#include "frame/frame_bars.h"
#include "platform/framework/customize_dialog.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/frame_window.h"
#include "platform/looks/look_table.h"
#include "res/language.h"

class MainFrameHost;
class OverviewPane;
class QDockWidget;

namespace platform {
class RecentFileMenu;
}

// The main window: menu bar, tool bar "标准", the view and the status bar.
// It applies and stores the application look, lets the user customize its
// bars, menus and keys, and keeps its window layout and customizations in
// the settings section "Workspace" from one run to the next.
class CMainFrame : public platform::CommandTable<CMainFrame, platform::FrameWindow> {
public:
    // Reads the stored look into the application's.
    explicit CMainFrame(MainFrameHost& host);
    ~CMainFrame() override;

    // Builds the bars, then restores the stored workspace and gives the
    // restored user tool bars their customize buttons. False when a bar
    // cannot be made.
    bool LoadFrame();
    // Shows "<document title> - <window title>" in the caption.
    void OnUpdateFrameTitle(const QString& documentTitle);

    // Applies look `id`, whatever the number, and stores it unchanged.
    void OnApplicationLook(std::uint32_t id);
    void OnUpdateApplicationLook(platform::CmdUI& ui);
    // Stores the language the window shows from the next start and, when it
    // is not the one shown now, says so in that language.
    void OnLanguage(platform::CommandId id);
    void OnUpdateLanguage(platform::CmdUI& ui);
    // Opens the customize dialog, or brings the open one forward.
    void OnCustomize();
    // A user tool bar the customize dialog asked for, with its customize
    // button; null when no more can be made.
    platform::CustomizableToolBar* OnToolBarCreated(const QString& name);

    FrameBars& bars() { return bars_; }
    platform::FrameCustomization& customization() { return customization_; }
    platform::CustomizeDialog* customizeDialog() const { return customizeDialog_; }
    platform::DockingMode dockingMode() const { return dockingMode_; }
    // The overview (视图 > 概览), a dock hidden until asked for, placed and
    // shown from one run to the next with the rest of the layout.
    QDockWidget* overviewDock() const { return overviewDock_; }
    OverviewPane* overview() const { return overview_; }
    // The list of bars that right-clicking a bar opens.
    QMenu* createPopupMenu() override;

    static std::span<const platform::CommandEntry<CMainFrame>> Commands();

    static constexpr const char* kUserImagesPath = "./UserImages.bmp";

protected:
    // 0 when the frame and its bars are ready, -1 when not.
    int OnCreate();
    void OnClose() override;

private:
    void OnLookCommand(platform::CommandId id) { OnApplicationLook(id); }
    void CreateOverview();
    void OnViewOverview();
    void OnUpdateViewOverview(platform::CmdUI& ui);
    void SetDockingMode(platform::DockingMode mode);
    void LoadUserImages();
    void EnableMenuPersonalization();
    void SaveWorkspace() const;
    void RestoreWorkspace();

    MainFrameHost& host_;
    platform::FrameCustomization customization_;
    FrameBars bars_;
    std::unique_ptr<platform::RecentFileMenu> recentFileMenu_;
    QPointer<platform::CustomizeDialog> customizeDialog_;
    platform::DockingMode dockingMode_ = platform::DockingMode::Standard;
    QDockWidget* overviewDock_ = nullptr;
    OverviewPane* overview_ = nullptr;
    // The language chosen for the next start: the one shown until the user
    // picks another.
    res::Language chosenLanguage_;
};
