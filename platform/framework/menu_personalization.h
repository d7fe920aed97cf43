#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include "platform/framework/command_target.h"

class QAction;
class QMenu;

namespace platform {

// Personalized menus: while on, a menu opens showing only its basic
// commands, the commands the user has used and the recent-file entries,
// with an expand item "⌄" at the bottom; choosing it, or keeping the menu
// open for kExpandDelayMs (when that option is on), shows the whole menu.
// A popup item shows while any item under it would.
class MenuPersonalization : public QObject {
public:
    static constexpr int kExpandDelayMs = 1500;

    explicit MenuPersonalization(QObject* parent = nullptr);

    void SetBasicCommands(const QList<CommandId>& ids);

    void AddCommandUsage(CommandId id);
    const QHash<CommandId, quint32>& Usage() const { return usage_; }
    void SetUsage(const QHash<CommandId, quint32>& usage) { usage_ = usage; }
    void ResetUsage() { usage_.clear(); }

    // recentlyUsedFirst turns personalization on; fullMenusAfterDelay lets an
    // open menu expand by itself.
    void SetOptions(bool recentlyUsedFirst, bool fullMenusAfterDelay);

    // `menu` and every menu under it open collapsed from now on, except
    // those excluded, which always open whole.
    void Attach(QMenu* menu);
    static void Exclude(QMenu* menu);
    // Whether `menu` rebuilds its items as it opens and so is left whole.
    static bool IsExcluded(const QMenu* menu);
    // Whether `action` shows in a collapsed menu.
    bool ShowsCollapsed(const QAction* action) const;
    // Shows every item of `menu` that collapsing hid.
    void Expand(QMenu* menu);
    // The expand item of `menu`, or null when it has none.
    QAction* ExpandItem(const QMenu* menu) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Collapse(QMenu* menu);
    QAction* AddExpandItem(QMenu* menu);

    QSet<CommandId> basic_;
    QHash<CommandId, quint32> usage_;
    bool enabled_ = true;
    bool expandAfterDelay_ = true;
};

} // namespace platform
