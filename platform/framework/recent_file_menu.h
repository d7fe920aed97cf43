#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace platform {

class FrameWindow;
class RecentFileList;

// Shows a recent-file list in a menu in place of its placeholder item: up
// to the list's size entries "&1 path", ..., bound to the commands that
// follow the placeholder's number. While the list is empty the disabled
// placeholder shows instead. The caller owns it and ends it before the menu.
class RecentFileMenu : public QObject {
public:
    RecentFileMenu(FrameWindow& frame, QAction* placeholder, const RecentFileList& list);

    // Rebuilds the entries; runs each time the menu opens.
    void Refresh();

private:
    FrameWindow& frame_;
    QAction* placeholder_;
    const RecentFileList& list_;
    QList<QAction*> entries_;
};

} // namespace platform
