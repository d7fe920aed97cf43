/*
 * Keeps the list in memory and copies it to or from QSettings on request. Add and Remove touch
 * memory only, so a change outlasts the program only after WriteList.
 */
#include "platform/framework/recent_file_list.h"

#include <QFileInfo>
#include <QSettings>

namespace platform {
namespace {

QString ValueName(int index) { return QStringLiteral("File%1").arg(index + 1); }

bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

RecentFileList::RecentFileList(QString section, int size) : section_(std::move(section)), size_(size) {}

void RecentFileList::Add(const QString& path) {
    // Removing the old entry first keeps a full list from losing another: adding C to A, B, C
    // gives C, A, B.
    paths_.removeIf([&](const QString& entry) { return SameFile(entry, path); });
    paths_.prepend(QFileInfo(path).absoluteFilePath());
    while (paths_.size() > size_) paths_.removeLast();
}

void RecentFileList::Remove(int index) {
    if (index >= 0 && index < paths_.size()) paths_.removeAt(index);
}

void RecentFileList::ReadList() {
    QSettings settings;
    settings.beginGroup(section_);
    paths_.clear();
    for (int i = 0; i < size_; ++i) {
        const QString path = settings.value(ValueName(i)).toString();
        // Appending closes gaps: with File2 empty, File3 becomes the second entry, and the next
        // WriteList stores it as File2.
        if (!path.isEmpty()) paths_.append(path);
    }
}

void RecentFileList::WriteList() const {
    QSettings settings;
    settings.beginGroup(section_);
    for (int i = 0; i < size_; ++i) {
        if (i < paths_.size()) settings.setValue(ValueName(i), paths_[i]);
        else settings.remove(ValueName(i));
    }
}

} // namespace platform
