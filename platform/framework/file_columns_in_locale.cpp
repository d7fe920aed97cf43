/*
 * Rewrites the display text of the size, type and date columns and passes the name column and
 * other roles through. It asks the file system model for the file's properties instead of its
 * formatted text, so the index is mapped to the source first.
 */
#include "platform/framework/file_columns_in_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace platform {

namespace {

// Matches the column order of QFileSystemModel.
enum Column { kName, kSize, kType, kModified };

} // namespace

QVariant FileColumnsInLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || index.column() == kName)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const bool folder = files->isDir(source);
    switch (index.column()) {
    case kSize: return folder ? QString() : QLocale().formattedDataSize(files->size(source));
    case kType: return folder ? QFileDialog::tr("Folder") : files->type(source);
    case kModified: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default: return QIdentityProxyModel::data(index, role);
    }
}

} // namespace platform
