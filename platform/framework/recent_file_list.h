#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The most recently saved or opened paths, most recent first, kept in the
// settings section `section` as the values "File1", "File2", ...
class RecentFileList {
public:
    RecentFileList(QString section, int size);

    int size() const { return size_; }
    const QStringList& paths() const { return paths_; }

    // Puts `path` first; an entry for the same file moves up instead of
    // being listed twice, and the oldest entry drops out when the list is full.
    void Add(const QString& path);
    void Remove(int index);

    // Reads the list from the settings store, skipping empty values.
    void ReadList();
    // Writes the list, removing values left over from a longer list.
    void WriteList() const;

private:
    QString section_;
    int size_;
    QStringList paths_;
};

} // namespace platform
