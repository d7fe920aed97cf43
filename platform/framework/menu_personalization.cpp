/*
 * Hides the less used items of a menu each time it opens and brings them back on request. Attach
 * hooks a menu and its submenus: aboutToShow runs Collapse, and an event filter catches the choice
 * of the expand item. Collapse marks each action it hides with a dynamic property, and Expand
 * shows only actions with that mark, so items hidden for other reasons stay hidden. The usage
 * counts and the basic set decide what remains.
 */
#include "platform/framework/menu_personalization.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <limits>

#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"

namespace platform {
namespace {

constexpr const char* kHiddenProperty = "halvekCollapsedAway";
constexpr const char* kExpandName = "halvekExpandItem";
constexpr const char* kExcludedProperty = "halvekAlwaysWhole";

bool IsRecentFile(CommandId id) { return id >= kIdFileMruFirst && id <= kIdFileMruLast; }

} // namespace

MenuPersonalization::MenuPersonalization(QObject* parent) : QObject(parent) {}

void MenuPersonalization::SetBasicCommands(const QList<CommandId>& ids) { basic_ = QSet<CommandId>(ids.begin(), ids.end()); }

void MenuPersonalization::AddCommandUsage(CommandId id) {
    // The count stops at its maximum instead of wrapping to 0, which would make a heavily used
    // command look unused.
    if (usage_.value(id) < std::numeric_limits<quint32>::max()) ++usage_[id];
}

void MenuPersonalization::SetOptions(bool recentlyUsedFirst, bool fullMenusAfterDelay) {
    enabled_ = recentlyUsedFirst;
    expandAfterDelay_ = fullMenusAfterDelay;
}

void MenuPersonalization::Attach(QMenu* menu) {
    // Submenus are found through the actions present now, so the menu must be filled before it is
    // attached.
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) Attach(action->menu());
    }
    AddExpandItem(menu);
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Collapse(menu); });
}

void MenuPersonalization::Exclude(QMenu* menu) { menu->setProperty(kExcludedProperty, true); }

bool MenuPersonalization::IsExcluded(const QMenu* menu) { return menu->property(kExcludedProperty).toBool(); }

// Menus that rebuild their items as they open lose the item; it comes back
// at the end.
QAction* MenuPersonalization::AddExpandItem(QMenu* menu) {
    // Reusing the item found by name keeps repeated calls, one from Attach and one from each
    // Collapse, from adding a second one.
    if (QAction* existing = ExpandItem(menu)) return existing;
    auto* expand = new QAction(strings::Text(strings::kExpandItem), menu);
    expand->setObjectName(QLatin1String(kExpandName));
    expand->setToolTip(strings::Text(strings::kExpandTip));
    expand->setVisible(false);
    menu->addAction(expand);
    return expand;
}

QAction* MenuPersonalization::ExpandItem(const QMenu* menu) const {
    return menu->findChild<QAction*>(QLatin1String(kExpandName), Qt::FindDirectChildrenOnly);
}

bool MenuPersonalization::ShowsCollapsed(const QAction* action) const {
    if (action->isSeparator()) return true;
    if (const QMenu* sub = action->menu()) {
        for (const QAction* child : sub->actions()) {
            // Separators and the expand item don't count here, or a popup with nothing else to
            // show would stay visible. An empty popup is hidden too.
            if (child != ExpandItem(sub) && !child->isSeparator() && ShowsCollapsed(child)) return true;
        }
        return false;
    }
    const auto id = static_cast<CommandId>(action->data().toUInt());
    return IsRecentFile(id) || basic_.contains(id) || usage_.value(id) > 0;
}

void MenuPersonalization::Collapse(QMenu* menu) {
    // Undoes the last collapse first. Otherwise the items it hid would be skipped below as
    // invisible, and hidAny would stay false with no expand item to bring them back.
    Expand(menu);
    QAction* expand = AddExpandItem(menu);
    if (!enabled_ || IsExcluded(menu)) return;
    bool hidAny = false;
    for (QAction* action : menu->actions()) {
        if (action == expand || !action->isVisible() || ShowsCollapsed(action)) continue;
        action->setVisible(false);
        action->setProperty(kHiddenProperty, true);
        hidAny = true;
    }
    if (!hidAny) return;
    expand->setVisible(true);
    if (expandAfterDelay_) {
        // The menu is the timer's context, so the call is dropped if the menu is destroyed before
        // the delay ends.
        QTimer::singleShot(kExpandDelayMs, menu, [this, menu] {
            if (menu->isVisible()) Expand(menu);
        });
    }
}

void MenuPersonalization::Expand(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (!action->property(kHiddenProperty).toBool()) continue;
        // Setting an invalid QVariant removes a dynamic property, which clears the mark.
        action->setProperty(kHiddenProperty, QVariant());
        action->setVisible(true);
    }
    if (QAction* expand = ExpandItem(menu)) expand->setVisible(false);
}

// Choosing the expand item would close the menu; it expands it instead.
bool MenuPersonalization::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || ExpandItem(menu) == nullptr || !ExpandItem(menu)->isVisible()) return false;
    QAction* expand = ExpandItem(menu);
    if (event->type() == QEvent::MouseButtonRelease) {
        if (menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != expand) return false;
        Expand(menu);
        // Returning true keeps the release from QMenu, which would otherwise trigger the action
        // and close the menu.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (!choose || menu->activeAction() != expand) return false;
        Expand(menu);
        return true;
    }
    return false;
}

} // namespace platform
