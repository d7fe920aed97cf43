#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>

#include "app/command_line_info.h"
#include "frame/main_frame_host.h"
#include "platform/framework/command_table.h"
#include "platform/framework/document_host.h"
#include "platform/framework/recent_file_list.h"

class CHalvekDoc;
class CHalvekView;
class CMainFrame;
class QPrinter;
class QTranslator;

namespace platform {
class LookManager;
class SettingsFileGuard;
}

// The application: names the settings store, makes the document, the main
// frame and the view, carries out the command line and answers the
// application's commands. Needs a QApplication to exist.
class CHalvekApp : public platform::CommandTable<CHalvekApp, platform::CommandTarget>,
                   public platform::DocumentHost,
                   public MainFrameHost {
public:
    CHalvekApp();
    ~CHalvekApp() override;

    // Starts the program. False when it is to end at once; ExitCode then
    // says whether that is a failure.
    bool InitInstance(const QStringList& arguments);
    int ExitCode() const { return exitCode_; }
    // Registers the context menu "编辑" with the main frame's customization,
    // just before the frame restores its workspace.
    void PreLoadState() override;
    // The looks of the whole program, made the first time it is asked for:
    // before anything changes the style or palette, so it keeps the system's.
    static platform::LookManager& SharedLooks();

    std::uint32_t m_nApplicationLook = 0;
    bool m_bHighColorImages = true;

    CHalvekDoc* GetDocument() const { return document_.get(); }
    CMainFrame* GetMainFrame() const { return frame_.get(); }
    CHalvekView* GetView() const { return view_; }
    QPrinter& printer() { return *printer_; }

    // Opens `path` for the document: reads nothing, takes its path and
    // name. False, after "打开文档失败。", when it cannot be opened.
    bool OpenDocumentFile(const QString& path);

    QWidget* MainWindow() override;
    QString DocString(platform::DocStringField field) const override;
    void AddToRecentFileList(const QString& path) override;
    void OnDocumentTitleChanged() override;

    platform::CommandTarget& ApplicationTarget() override { return *this; }
    std::uint32_t ApplicationLook() const override { return m_nApplicationLook; }
    void SetApplicationLook(std::uint32_t look) override { m_nApplicationLook = look; }
    bool HighColorImages() const override { return m_bHighColorImages; }
    platform::LookManager& Looks() override { return SharedLooks(); }
    platform::RecentFileList& RecentFiles() override { return recentFiles_; }
    res::Language DisplayLanguage() const override { return language_; }
    QString WindowTitle() const override { return DocString(platform::DocStringField::WindowTitle); }

    static std::span<const platform::CommandEntry<CHalvekApp>> Commands();

protected:
    void OnAbout();
    void OnFileNew();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(platform::CommandId id);
    void OnUpdateRecentFile(platform::CmdUI& ui);

private:
    bool CreateDocumentAndFrame();
    bool ProcessShellCommand(const CommandLineInfo& info);
    void InstallLanguage(res::Language language);
    // Shows the view's picture in the frame's overview and moves the view from it.
    void ConnectOverview();


    // Outlives everything that reads or writes a setting.
    std::unique_ptr<platform::SettingsFileGuard> settingsGuard_;
    std::unique_ptr<QTranslator> qtTranslation_;
    std::unique_ptr<QTranslator> translation_;  // null in Chinese
    res::Language language_ = res::Language::Chinese;
    std::unique_ptr<QPrinter> printer_;
    platform::RecentFileList recentFiles_;
    std::unique_ptr<CHalvekDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
    CHalvekView* view_ = nullptr;
    int exitCode_ = 0;
};
