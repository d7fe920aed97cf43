#pragma once

#include <memory>

#include "frame/frame_bars.h"
#include "platform/framework/frame_window.h"

class CHalvekApp;

namespace platform {
class RecentFileMenu;
}

// The main window: menu bar, tool bar "标准", the view and the status bar.
// It applies and stores the application look and keeps its window layout
// in the settings section "Workspace" from one run to the next.
class CMainFrame : public platform::FrameWindow {
public:
    // Reads the stored look into the application's m_nApplicationLook.
    explicit CMainFrame(CHalvekApp& app);
    ~CMainFrame() override;

    // Builds the bars, then restores the stored window layout. False when
    // a bar cannot be made.
    bool LoadFrame();
    // Shows "<document title> - <window title>" in the caption.
    void OnUpdateFrameTitle(const QString& documentTitle);

    void OnApplicationLook(platform::CommandId id);
    void OnUpdateApplicationLook(platform::CmdUI& ui);

    FrameBars& bars() { return bars_; }
    // The list of bars that right-clicking a bar opens.
    QMenu* createPopupMenu() override;

    bool OnCommand(platform::CommandId id) override;
    bool OnUpdateCommand(platform::CmdUI& ui) override;

protected:
    // 0 when the frame and its bars are ready, -1 when not.
    int OnCreate();
    void OnClose() override;

private:
    void SaveWorkspace() const;
    void RestoreWorkspace();

    static const platform::CommandEntry<CMainFrame> kCommands[];

    CHalvekApp& app_;
    FrameBars bars_;
    std::unique_ptr<platform::RecentFileMenu> recentFileMenu_;
};
