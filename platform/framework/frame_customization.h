#pragma once

#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>

#include "platform/framework/command_catalog.h"
#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/menu_personalization.h"
#include "platform/framework/workspace_state.h"


namespace platform {

class FrameWindow;

// What the user can customize in a frame: its tool bars (user tool bars
// among them), its menus, its keys and the options of personalized menus,
// menu effects and button labels; and the workspace state that keeps them.
class FrameCustomization {
public:
    FrameCustomization(FrameWindow& frame, CommandCatalog::StringLookup strings);

    FrameWindow& Frame() const { return frame_; }
    CommandCatalog& Catalog() { return catalog_; }
    MenuPersonalization& Personalization() { return personalization_; }

    // A tool bar the frame made; it is offered for customization.
    void AddToolBar(CustomizableToolBar* bar);
    QList<CustomizableToolBar*> ToolBars() const;

    // User tool bars take the window numbers first to last, one each.
    void InitUserToolbars(CommandId first, CommandId last);
    // A new, empty user tool bar docked at the top; null when every number
    // is taken.
    CustomizableToolBar* CreateUserToolBar(const QString& name);
    void DeleteUserToolBar(CustomizableToolBar* bar);
    bool IsUserToolBar(const CustomizableToolBar* bar) const;
    CustomizableToolBar* GetUserToolBarByIndex(int index) const;
    // How the customize dialog asks the frame for a new tool bar; by
    // default CreateUserToolBar.
    std::function<CustomizableToolBar*(const QString& name)> requestToolBar;

    // The application menu and the context menus, by name. A name is what
    // the settings keep the menu's removed items under, so it stays the
    // same in every language; the title is what the user sees.
    void SetApplicationMenu(QMenuBar* bar) { menuBar_ = bar; }
    void AddContextMenu(const QString& name, QMenu* menu);
    QStringList MenuNames() const;
    QString MenuTitle(const QString& name) const;
    // The command items of menu `name`, submenus included, recent-file
    // entries left out.
    QList<QAction*> MenuCommands(const QString& name) const;
    void RemoveMenuItem(const QString& name, CommandId id);
    void ResetMenu(const QString& name);

    const CustomizeOptions& Options() const { return options_; }
    void SetOptions(const CustomizeOptions& options);

    // Everything above as the workspace keeps it, and back.
    WorkspaceState State() const;
    // Makes the user tool bars of `state` first, so a saved layout finds
    // them; ignores what does not fit (unknown bars, numbers out of range,
    // a bar holding an unknown command).
    void Apply(const WorkspaceState& state);

    static QString ApplicationMenuName();

private:
    CustomizableToolBar* MakeUserToolBar(CommandId id, const QString& name);
    void ApplyOptionsToBars();

    FrameWindow& frame_;
    CommandCatalog catalog_;
    MenuPersonalization personalization_;
    QList<QPointer<CustomizableToolBar>> bars_;
    CommandId firstUser_ = 0;
    CommandId lastUser_ = 0;
    QPointer<QMenuBar> menuBar_;
    QList<std::pair<QString, QPointer<QMenu>>> contextMenus_;
    QHash<QString, QList<CommandId>> removed_;
    CustomizeOptions options_;
};

} // namespace platform
