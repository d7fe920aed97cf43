#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QMultiHash>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/framework/command_table.h"

class QAction;
class QStackedWidget;

namespace platform {

class KeyboardMap;
class PrintPreviewPane;
class ScrollView;

// A main window that offers each command to the active view, the view's
// document, itself and the application, in that order; the first that
// handles it runs it. A command nobody handles shows disabled and its keys
// do nothing. It shows and hides its bars by their window numbers, and
// hosts a print preview in place of its view, during which its commands
// are disabled; closing the window then ends the preview instead.
class FrameWindow : public QMainWindow, public CommandTable<FrameWindow, CommandTarget> {
public:
    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    // Shows `view` in the frame's client area and makes it the active view.
    void SetView(ScrollView* view);
    void SetActiveView(ScrollView* view) { activeView_ = view; }
    ScrollView* GetActiveView() const { return activeView_; }
    void SetApplicationTarget(CommandTarget* application) { application_ = application; }

    // Runs `id` in the first target that handles it, unless the command is
    // disabled. True when it ran.
    bool RouteCommand(CommandId id);
    // The state of `id` as the first target that handles it sets it;
    // disabled when none does.
    CmdUI QueryCommand(CommandId id);

    // `action` runs `id` when triggered and follows its state.
    void BindAction(QAction* action, CommandId id);
    // The key `keys` runs `id` while the command is enabled; it is one of
    // the defaults the user's key changes start from.
    void AddAccelerator(const QKeySequence& keys, CommandId id);
    KeyboardMap& Keyboard() { return *keyboard_; }
    // Called with each command that ran, from a menu, a button or a key.
    void SetCommandObserver(std::function<void(CommandId)> observer) { observer_ = std::move(observer); }
    // Brings every bound action up to date with its command's state.
    void UpdateCommandUI();

    // Registers a bar under its window number, the command that toggles it.
    void RegisterBar(CommandId id, QWidget* bar);
    void UnregisterBar(CommandId id) { bars_.remove(id); }
    QWidget* GetBar(CommandId id) const { return bars_.value(id, nullptr); }

    // Shows `pane` (the frame takes it) in place of the view until
    // EndPreview.
    void StartPreview(PrintPreviewPane* pane);
    void EndPreview();
    PrintPreviewPane* GetPreview() const { return preview_; }

    static std::span<const CommandEntry<FrameWindow>> Commands();

protected:
    // The window is closing for good (not during a preview).
    virtual void OnClose() {}
    void closeEvent(QCloseEvent* event) override;
    void OnBarCheck(CommandId id);
    void OnUpdateControlBarMenu(CmdUI& ui);

private:
    QList<CommandTarget*> RouteTargets() const;

    ScrollView* activeView_ = nullptr;
    CommandTarget* application_ = nullptr;
    // Actions die with their menus and bars, which may go first.
    QMultiHash<CommandId, QPointer<QAction>> actions_;
    QHash<CommandId, QWidget*> bars_;
    QStackedWidget* client_;
    std::unique_ptr<KeyboardMap> keyboard_;
    std::function<void(CommandId)> observer_;
    PrintPreviewPane* preview_ = nullptr;
};

} // namespace platform
