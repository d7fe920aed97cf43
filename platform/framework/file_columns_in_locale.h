#pragma once

#include <QIdentityProxyModel>

namespace platform {

// The file dialog's detail columns as the window's language has them: Qt
// writes sizes and dates by the system's locale and calls a folder
// "Folder" untranslated, whatever language the window shows. This writes
// them by the default locale, and the folder's type by Qt's translation of
// the file dialog. Its source must be the dialog's QFileSystemModel.
class FileColumnsInLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace platform
