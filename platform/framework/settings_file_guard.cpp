/*
 * Examines the settings files before they are read and sends QSettings to a temporary folder when
 * one is unfit. The paths it sets hold for the whole process, but only for QSettings objects made
 * afterwards. The application's and organization's names must already be set, since the file names
 * are built from them.
 */
#include "platform/framework/settings_file_guard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

namespace platform {
namespace {

QString UserFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString SystemFolder() { return QLibraryInfo::path(QLibraryInfo::SettingsPath); }

// The files QSettings reads for the application: its own and its
// organization's, for the user and for the system.
QStringList StoreFiles() {
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QStringList files;
    for (const QString& folder : {UserFolder(), SystemFolder()}) {
        files.append(folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QLatin1String(".conf"));
        files.append(folder + QLatin1Char('/') + organization + QLatin1String(".conf"));
    }
    return files;
}

void PointStoreAt(const QString& userFolder, const QString& systemFolder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder);
}

} // namespace

QString SettingsFileProblem(const QString& path) {
    const QFileInfo file(path);
    // QFileInfo follows links, so a dangling link counts as missing.
    if (!file.exists()) return {};
    if (!file.isFile()) return QStringLiteral("is not a regular file");
    // A file of exactly 1048576 bytes still passes.
    if (file.size() > kMaxSettingsFileBytes) return QStringLiteral("is larger than 1 MiB");
    return {};
}

SettingsFileGuard::SettingsFileGuard() {
    for (const QString& file : StoreFiles()) {
        const QString problem = SettingsFileProblem(file);
        if (problem.isEmpty()) continue;
        standIn_ = std::make_unique<QTemporaryDir>();
        std::fprintf(stderr, "%s: the settings file %s %s; starting with the default settings and leaving it as it is\n",
                     qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(file), qPrintable(problem));
        // One unfit file diverts the whole store, so the remaining files need no look.
        break;
    }
    if (standIn_ == nullptr) {
        // Set even when all is well, so that the store reads the same folders that were just
        // checked.
        PointStoreAt(UserFolder(), SystemFolder());
        return;
    }
    // Without a private folder the store points where no file can be made:
    // it reads nothing and its writes fail.
    const QString folder = standIn_->isValid() ? standIn_->path() : QStringLiteral("/dev/null/halvek");
    // Both scopes move; otherwise the system's files would still be read as fallbacks.
    PointStoreAt(folder, folder);
}

SettingsFileGuard::~SettingsFileGuard() {
    // The temporary folder is removed after this body, when the store no longer points at it.
    if (standIn_ != nullptr) PointStoreAt(UserFolder(), SystemFolder());
}

} // namespace platform
