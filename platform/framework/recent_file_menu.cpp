/*
 * Rebuilds a menu's numbered path entries from a list, once at construction and again whenever the
 * menu is about to open. The placeholder action supplies the menu, the insertion point, the status
 * tip and the base command number. The entries are children of the menu, but each rebuild deletes
 * the old ones first.
 */
#include "platform/framework/recent_file_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "platform/framework/frame_window.h"
#include "platform/framework/recent_file_list.h"

namespace platform {

RecentFileMenu::RecentFileMenu(FrameWindow& frame, QAction* placeholder, const RecentFileList& list)
    : frame_(frame), placeholder_(placeholder), list_(list) {
    auto* menu = qobject_cast<QMenu*>(placeholder->parent());
    if (menu != nullptr) connect(menu, &QMenu::aboutToShow, this, &RecentFileMenu::Refresh);
    Refresh();
}

void RecentFileMenu::Refresh() {
    qDeleteAll(entries_);
    entries_.clear();
    auto* menu = qobject_cast<QMenu*>(placeholder_->parent());
    if (menu == nullptr) return;
    const auto first = static_cast<CommandId>(placeholder_->data().toUInt());
    for (int i = 0; i < list_.paths().size(); ++i) {
        // A "&" in the path is shown, not taken for an access key.
        QString path = QDir::toNativeSeparators(list_.paths()[i]);
        path.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The path goes in last, so a "%1" inside it is not taken for a marker.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(path);
        auto* entry = new QAction(text, menu);
        // With a base of 100 the first two entries become 100 and 101.
        const auto id = static_cast<CommandId>(first + i);
        entry->setData(id);
        entry->setStatusTip(placeholder_->statusTip());
        menu->insertAction(placeholder_, entry);
        frame_.BindAction(entry, id);
        entries_.append(entry);
    }
    placeholder_->setVisible(entries_.isEmpty());
    frame_.UpdateCommandUI();
}

} // namespace platform
