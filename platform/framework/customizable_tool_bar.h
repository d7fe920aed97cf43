#pragma once

#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "platform/framework/workspace_state.h"

class QMimeData;

namespace platform {

class CommandCatalog;
class FrameWindow;

// A tool bar whose buttons the user can change: from the customize dialog
// (drag a command onto it), by dragging a button with Alt held (to another
// place or bar, or off the bars to remove it) and from the drop-down of its
// customize button, which ends the bar.
class CustomizableToolBar : public QToolBar {
public:
    static constexpr const char* kButtonMimeType = "application/x-halvek-toolbar-button";

    CustomizableToolBar(CommandId id, const QString& name, FrameWindow& frame, const CommandCatalog& catalog,
                        const QList<ToolBarButton>& defaults = {});

    CommandId Id() const { return id_; }
    const QList<ToolBarButton>& Buttons() const { return buttons_; }
    const QList<ToolBarButton>& DefaultButtons() const { return defaults_; }
    void SetButtons(const QList<ToolBarButton>& buttons);
    // Positions are indexes into Buttons(); out of range inserts at the end.
    void InsertButton(int index, const ToolBarButton& button);
    void RemoveButton(int index);
    void SetButtonImage(int index, int userImage);
    void Reset() { SetButtons(defaults_); }
    // Rebuilds the buttons after the images or the text-label option changed.
    void Rebuild();

    // The customize button at the end of the bar runs `command`; with
    // `quickCustomize` its drop-down also adds and removes the bar's buttons.
    void EnableCustomizeButton(bool enable, CommandId command, const QString& label, bool quickCustomize);
    QToolButton* CustomizeButton() const { return customizeButton_; }

    // The index a button dropped at `pos` (bar coordinates) goes to.
    int InsertIndexAt(const QPoint& pos) const;
    // Takes a button dragged from a bar or the customize dialog; false when
    // `data` holds none.
    bool DropButton(const QMimeData& data, const QPoint& pos);
    // After button `index` was dragged to `target` (null: off every bar):
    // it leaves this bar unless a drop on this bar moved it already.
    void FinishDrag(int index, const ToolBarButton& button, const QWidget* target);
    // The drag data of button `index` of this bar, or of a command from the
    // customize dialog when `bar` is 0.
    static QMimeData* ButtonMimeData(const ToolBarButton& button, CommandId bar = 0, int index = -1);

    // Calls `call` after every change of the buttons, for as long as
    // `receiver` lives.
    void OnButtonsChanged(QObject* receiver, std::function<void()> call);

    // Alt-dragging buttons works for every bar while enabled; while the
    // customize dialog is open buttons drag without Alt.
    static void EnableQuickCustomization(bool enable) { quickCustomization_ = enable; }
    static void SetCustomizing(bool customizing) { customizing_ = customizing; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButtonAction(const ToolBarButton& button);
    void AddCustomizeButton();
    void FillCustomizeMenu(QMenu* menu);
    void ToggleButton(CommandId id);
    void StartDrag(int index);
    void Changed();

    CommandId id_;
    FrameWindow& frame_;
    const CommandCatalog& catalog_;
    QList<ToolBarButton> defaults_;
    QList<ToolBarButton> buttons_;
    QList<QAction*> buttonActions_;
    QPointer<QToolButton> customizeButton_;
    QAction* customizeAction_ = nullptr;
    CommandId customizeCommand_ = 0;
    QString customizeLabel_;
    bool quickCustomize_ = false;
    int pressedIndex_ = -1;
    QPoint pressedAt_;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> observers_;

    static inline bool quickCustomization_ = false;
    static inline bool customizing_ = false;
};

} // namespace platform
