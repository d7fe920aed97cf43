#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace platform {

// Settings files are read whole at start-up: a larger file is no file this
// program wrote. Every customization at its limits stays far below 100 KiB;
// the rest is room for hand edits, and 1 MiB still reads in milliseconds.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Why the settings file at `path` is not to be read (not a regular file, or
// larger than kMaxSettingsFileBytes); empty when it is fine or missing.
// Looks at the file without opening it, so a FIFO cannot block.
QString SettingsFileProblem(const QString& path);

// Keeps the settings store (QSettings in native format, for the
// application's organization and name) away from files it must not touch.
// Made before anything reads a setting: when one of the files the store
// would read is unfit, it says so once on standard error and points the
// store at an empty private folder for its lifetime, so the program starts
// with the defaults and leaves the file as it is. Its end points the store
// back at the usual folders.
class SettingsFileGuard {
public:
    SettingsFileGuard();
    ~SettingsFileGuard();
    SettingsFileGuard(const SettingsFileGuard&) = delete;
    SettingsFileGuard& operator=(const SettingsFileGuard&) = delete;

    // True when the store stands in for an unfit file.
    bool UsesDefaults() const { return standIn_ != nullptr; }

private:
    std::unique_ptr<QTemporaryDir> standIn_;
};

} // namespace platform
