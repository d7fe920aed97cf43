/*
 * Gathers what the user can change in one frame, with State and Apply turning it into a
 * WorkspaceState and back. User-made bars are told from built-in ones by id, so InitUserToolbars
 * must set the range before such bars can be created or restored. Menus are addressed by name, and
 * a removal hides actions rather than deleting them, which lets ResetMenu bring them back. Apply
 * works on bars and menus that are already registered, so it belongs after their set-up.
 */
#include "platform/framework/frame_customization.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/framework/command_ids.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/keyboard_map.h"

namespace platform {
namespace {

constexpr const char* kRemovedProperty = "halvekRemovedByUser";

// A menu that rebuilds its items as it opens (the list of bars) holds
// nothing a removal could stick to.
void CollectCommands(const QList<QAction*>& actions, QList<QAction*>& found) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            if (!MenuPersonalization::IsExcluded(action->menu())) CollectCommands(action->menu()->actions(), found);
            continue;
        }
        // Separators, actions without a numeric id and the recent-file entries are left out, so a
        // removal cannot target them.
        const uint id = action->data().toUInt();
        if (!action->isSeparator() && id != 0 && (id < kIdFileMruFirst || id > kIdFileMruLast)) found.append(action);
    }
}

void SetShadows(QWidget* root, bool shadows) {
    // Reaches the menus that descend from `root` at this moment; one created later keeps its own
    // flag until the options are set again.
    for (QMenu* menu : root->findChildren<QMenu*>()) menu->setWindowFlag(Qt::NoDropShadowWindowHint, !shadows);
}

} // namespace

FrameCustomization::FrameCustomization(FrameWindow& frame, CommandCatalog::StringLookup strings)
    : frame_(frame), catalog_(std::move(strings)), personalization_(&frame) {
    requestToolBar = [this](const QString& name) { return CreateUserToolBar(name); };
}

QString FrameCustomization::ApplicationMenuName() { return QString::fromUtf8(strings::kApplicationMenu); }

void FrameCustomization::AddToolBar(CustomizableToolBar* bar) {
    bars_.append(bar);
    ApplyOptionsToBars();
}

QList<CustomizableToolBar*> FrameCustomization::ToolBars() const {
    QList<CustomizableToolBar*> bars;
    for (const auto& bar : bars_) {
        if (bar) bars.append(bar);
    }
    return bars;
}

void FrameCustomization::InitUserToolbars(CommandId first, CommandId last) {
    firstUser_ = first;
    lastUser_ = last;
}

bool FrameCustomization::IsUserToolBar(const CustomizableToolBar* bar) const {
    return bar != nullptr && firstUser_ != 0 && bar->Id() >= firstUser_ && bar->Id() <= lastUser_;
}

CustomizableToolBar* FrameCustomization::CreateUserToolBar(const QString& name) {
    // Takes the lowest free id: with a range of 100 to 103 and bars at 100 and 101, the new bar
    // gets 102. A first id of zero means no range was set; that or a full range gives null.
    for (uint id = firstUser_; firstUser_ != 0 && id <= lastUser_; ++id) {
        if (frame_.GetBar(static_cast<CommandId>(id)) == nullptr) return MakeUserToolBar(static_cast<CommandId>(id), name);
    }
    return nullptr;
}

CustomizableToolBar* FrameCustomization::MakeUserToolBar(CommandId id, const QString& name) {
    auto* bar = new CustomizableToolBar(id, name, frame_, catalog_);
    // The id makes the name unique and repeatable, which QMainWindow::saveState needs to match a
    // bar to its saved place.
    bar->setObjectName(QStringLiteral("UserToolBar%1").arg(id));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    frame_.addToolBar(Qt::TopToolBarArea, bar);
    bar->show();
    frame_.RegisterBar(id, bar);
    AddToolBar(bar);
    return bar;
}

void FrameCustomization::DeleteUserToolBar(CustomizableToolBar* bar) {
    if (!IsUserToolBar(bar)) return;
    // The frame and the list let go of the bar before it is destroyed, and deleteLater keeps the
    // object valid for handlers still running.
    frame_.UnregisterBar(bar->Id());
    frame_.removeToolBar(bar);
    bars_.removeAll(bar);
    bar->deleteLater();
}

CustomizableToolBar* FrameCustomization::GetUserToolBarByIndex(int index) const {
    int seen = 0;
    for (CustomizableToolBar* bar : ToolBars()) {
        // The count advances for user bars alone: with one built-in bar followed by two user bars,
        // index 1 gives the last.
        if (IsUserToolBar(bar) && seen++ == index) return bar;
    }
    return nullptr;
}

void FrameCustomization::AddContextMenu(const QString& name, QMenu* menu) { contextMenus_.append({name, menu}); }

QStringList FrameCustomization::MenuNames() const {
    QStringList names{ApplicationMenuName()};
    for (const auto& [name, menu] : contextMenus_) names.append(name);
    return names;
}

QString FrameCustomization::MenuTitle(const QString& name) const {
    if (name == ApplicationMenuName()) return strings::Text(strings::kApplicationMenu);
    for (const auto& [menuName, menu] : contextMenus_) {
        if (menuName == name && menu) return menu->title();
    }
    return name;
}

QList<QAction*> FrameCustomization::MenuCommands(const QString& name) const {
    QList<QAction*> found;
    if (name == ApplicationMenuName() && menuBar_) CollectCommands(menuBar_->actions(), found);
    for (const auto& [menuName, menu] : contextMenus_) {
        if (menuName == name && menu) CollectCommands(menu->actions(), found);
    }
    return found;
}

void FrameCustomization::RemoveMenuItem(const QString& name, CommandId id) {
    bool removed = false;
    for (QAction* action : MenuCommands(name)) {
        if (action->data().toUInt() != id) continue;
        // Marks the action as hidden by the user, so ResetMenu does not show one that is hidden
        // for another reason.
        action->setProperty(kRemovedProperty, true);
        action->setVisible(false);
        removed = true;
    }
    if (removed && !removed_[name].contains(id)) removed_[name].append(id);
}

void FrameCustomization::ResetMenu(const QString& name) {
    for (QAction* action : MenuCommands(name)) {
        if (!action->property(kRemovedProperty).toBool()) continue;
        action->setProperty(kRemovedProperty, QVariant());
        action->setVisible(true);
    }
    removed_.remove(name);
}

void FrameCustomization::SetOptions(const CustomizeOptions& options) {
    options_ = options;
    personalization_.SetOptions(options.recentlyUsedFirst, options.fullMenusAfterDelay);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, options.menuAnimations);
    SetShadows(&frame_, options.menuShadows);
    ApplyOptionsToBars();
}

void FrameCustomization::ApplyOptionsToBars() {
    for (CustomizableToolBar* bar : ToolBars()) {
        // A text-only bar keeps its style whatever the text-label option says.
        if (bar->toolButtonStyle() == Qt::ToolButtonTextOnly) continue;
        bar->setToolButtonStyle(options_.textLabels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}

WorkspaceState FrameCustomization::State() const {
    WorkspaceState state;
    for (CustomizableToolBar* bar : ToolBars()) {
        // A built-in bar still at its defaults is left out; a user bar is stored regardless,
        // because Apply has to recreate it.
        if (IsUserToolBar(bar) || bar->Buttons() != bar->DefaultButtons()) {
            state.toolBars.append({bar->Id(), bar->windowTitle(), bar->Buttons()});
        }
    }
    state.keys = frame_.Keyboard().Changes();
    state.removedMenuItems = removed_;
    state.usage = personalization_.Usage();
    state.options = options_;
    return state;
}

void FrameCustomization::Apply(const WorkspaceState& state) {
    for (const ToolBarState& stored : state.toolBars) {
        // One unknown command rejects the whole stored bar and leaves the current buttons; id 0
        // passes without a catalogue entry.
        const bool known = std::all_of(stored.buttons.cbegin(), stored.buttons.cend(), [this](const ToolBarButton& b) {
            return b.id == 0 || catalog_.Contains(b.id);
        });
        if (!known) continue;
        auto* bar = dynamic_cast<CustomizableToolBar*>(frame_.GetBar(stored.id));
        const bool user = firstUser_ != 0 && stored.id >= firstUser_ && stored.id <= lastUser_;
        // A missing user bar is recreated under its stored id; a missing built-in bar is skipped.
        if (bar == nullptr && user) bar = MakeUserToolBar(stored.id, stored.name);
        if (bar != nullptr) bar->SetButtons(stored.buttons);
    }
    for (auto it = state.keys.cbegin(); it != state.keys.cend(); ++it) {
        if (catalog_.Contains(it.key())) frame_.Keyboard().SetKeys(it.key(), it.value());
    }
    for (auto it = state.removedMenuItems.cbegin(); it != state.removedMenuItems.cend(); ++it) {
        // An id not found in the named menu is neither hidden nor recorded, so a later State no
        // longer carries it.
        for (CommandId id : it.value()) RemoveMenuItem(it.key(), id);
    }
    personalization_.SetUsage(state.usage);
    // Comes after the bars are made: those created above took the old options in AddToolBar and
    // get the stored ones here.
    SetOptions(state.options);
}

} // namespace platform
