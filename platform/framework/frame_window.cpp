/*
 * Routes commands to their targets and keeps bound actions and bars in step with the result. Menu
 * items, buttons and shortcut keys meet in RouteCommand, which asks QueryCommand for the state and
 * then walks the same target list to run the command. RouteTargets builds that list afresh on each
 * call, so a new active view counts at once. The preview shares the stacked client area with the
 * view, and preview_ being set is what turns commands off and redirects a close.
 */
#include "platform/framework/frame_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QStackedWidget>

#include "platform/framework/command_ids.h"
#include "platform/framework/document.h"
#include "platform/framework/keyboard_map.h"
#include "platform/framework/print_preview_pane.h"
#include "platform/framework/scroll_view.h"

namespace platform {
namespace {

// Radio items show a dot only inside an exclusive group; one group per menu
// that may also have no item marked.
QActionGroup* RadioGroupOf(QAction* action) {
    QObject* menu = action->parent();
    // The group is a direct child of the menu and is found by name, so later radio items of that
    // menu join the same group, which dies with the menu.
    auto* group = menu->findChild<QActionGroup*>(QStringLiteral("radio"), Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QActionGroup(menu);
        group->setObjectName(QStringLiteral("radio"));
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    return group;
}

} // namespace

std::span<const CommandEntry<FrameWindow>> FrameWindow::Commands() {
    // The handlers get only the command id and look the bar up by it, which lets one pair serve
    // whole ranges. The table is static, so the returned span stays valid.
    static constexpr CommandEntry<FrameWindow> kTable[] = {
        RangeRow(kIdViewToolBar, kIdViewStatusBar, &FrameWindow::OnBarCheck, &FrameWindow::OnUpdateControlBarMenu),
        RangeRow(kIdViewMenuBar, kIdViewMenuBar, &FrameWindow::OnBarCheck, &FrameWindow::OnUpdateControlBarMenu),
        RangeRow(kIdUserToolBarFirst, kIdUserToolBarLast, &FrameWindow::OnBarCheck,
                 &FrameWindow::OnUpdateControlBarMenu),
    };
    return kTable;
}

FrameWindow::FrameWindow(QWidget* parent)
    : QMainWindow(parent),
      client_(new QStackedWidget(this)),
      keyboard_(std::make_unique<KeyboardMap>(*this, [this](CommandId id) { RouteCommand(id); })) {
    setCentralWidget(client_);
}

// Defined here because the header only forward-declares KeyboardMap, and unique_ptr needs the
// complete type to delete it.
FrameWindow::~FrameWindow() = default;

void FrameWindow::SetView(ScrollView* view) {
    client_->addWidget(view);
    client_->setCurrentWidget(view);
    view->setFocus(Qt::OtherFocusReason);
    SetActiveView(view);
    UpdateCommandUI();
}

void FrameWindow::StartPreview(PrintPreviewPane* pane) {
    // A pane still showing is dropped first, so the stack holds one preview at most.
    EndPreview();
    preview_ = pane;
    client_->addWidget(pane);
    client_->setCurrentWidget(pane);
    UpdateCommandUI();
}

void FrameWindow::EndPreview() {
    if (preview_ == nullptr) return;
    client_->removeWidget(preview_);
    preview_->deleteLater();
    // Must be null before UpdateCommandUI, since QueryCommand disables commands as long as it is
    // set.
    preview_ = nullptr;
    if (activeView_ != nullptr) client_->setCurrentWidget(activeView_);
    UpdateCommandUI();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (preview_ != nullptr) {
        // The first close only returns to the view; closing again reaches OnClose.
        EndPreview();
        event->ignore();
        return;
    }
    OnClose();
    event->accept();
}

QList<CommandTarget*> FrameWindow::RouteTargets() const {
    QList<CommandTarget*> targets;
    if (activeView_ != nullptr) {
        targets.append(activeView_);
        if (activeView_->GetDocument() != nullptr) targets.append(activeView_->GetDocument());
    }
    targets.append(const_cast<FrameWindow*>(this));
    if (application_ != nullptr) targets.append(application_);
    return targets;
}

CmdUI FrameWindow::QueryCommand(CommandId id) {
    CmdUI ui;
    ui.id = id;
    // While the preview shows, only leaving the program stays available.
    if (preview_ != nullptr && id != kIdAppExit) return ui;
    for (CommandTarget* target : RouteTargets()) {
        // The first target that answers ends the search even if it disables the command, so a view
        // can switch off what the application would allow.
        if (target->OnUpdateCommand(ui)) return ui;
    }
    ui.enabled = false;
    return ui;
}

bool FrameWindow::RouteCommand(CommandId id) {
    // A shortcut fires whatever state its menu item has, so a disabled command is stopped here.
    if (!QueryCommand(id).enabled) return false;
    bool ran = false;
    for (CommandTarget* target : RouteTargets()) {
        if (target->OnCommand(id)) {
            ran = true;
            break;
        }
    }
    if (ran && observer_) observer_(id);
    UpdateCommandUI();
    return ran;
}

void FrameWindow::BindAction(QAction* action, CommandId id) {
    // A multi-hash, so a menu item and a button can both follow one id.
    actions_.insert(id, action);
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
}

void FrameWindow::AddAccelerator(const QKeySequence& keys, CommandId id) { keyboard_->AddDefault(keys, id); }

void FrameWindow::UpdateCommandUI() {
    // Destroyed actions leave null pointers, which must go before the loop dereferences them.
    actions_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const CmdUI ui = QueryCommand(it.key());
        QAction* action = it.value();
        action->setEnabled(ui.enabled);
        if (ui.radio && action->actionGroup() == nullptr && action->parent() != nullptr) {
            RadioGroupOf(action)->addAction(action);
        }
        action->setCheckable(ui.checked.has_value());
        // setChecked emits toggled but not triggered, so refreshing runs no command.
        if (ui.checked.has_value()) action->setChecked(*ui.checked);
    }
}

// The pointer is not guarded: a bar has to be unregistered before it is destroyed.
void FrameWindow::RegisterBar(CommandId id, QWidget* bar) { bars_.insert(id, bar); }

void FrameWindow::OnBarCheck(CommandId id) {
    // isVisibleTo ignores whether the frame itself is shown, so the toggle follows the bar's own
    // state.
    if (QWidget* bar = GetBar(id)) bar->setVisible(!bar->isVisibleTo(this));
}

void FrameWindow::OnUpdateControlBarMenu(CmdUI& ui) {
    QWidget* bar = GetBar(ui.id);
    ui.enabled = bar != nullptr;
    ui.checked = bar != nullptr && bar->isVisibleTo(this);
}


} // namespace platform
