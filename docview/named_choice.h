#pragma once

#include <QSettings>
#include <QString>
#include <optional>
#include <string_view>

#include "platform/framework/command_target.h"

namespace docview {

// A choice among the items of a table (the algorithms, the shapes): kept in
// the settings under `key` as the name halvek-cli takes, and made by one of
// the commands first .. last, one an item in the order of `Kind`. Nothing
// stored, or a name no item answers to, reads as `fallback`; such a value
// stays stored until the user chooses.
template <class Kind>
struct NamedChoice {
    const char* key;
    platform::CommandId first;
    platform::CommandId last;
    Kind fallback;
    std::optional<Kind> (*named)(std::string_view name);
    std::string_view (*nameOf)(Kind kind);

    Kind Read() const {
        const QString name = QSettings().value(QLatin1String(key)).toString();
        return named(name.toStdString()).value_or(fallback);
    }
    void Write(Kind kind) const {
        const std::string_view name = nameOf(kind);
        QSettings().setValue(QLatin1String(key), QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    platform::CommandId Command(Kind kind) const {
        return static_cast<platform::CommandId>(first + static_cast<int>(kind));
    }
    std::optional<Kind> OfCommand(platform::CommandId id) const {
        if (id < first || id > last) return std::nullopt;
        return static_cast<Kind>(id - first);
    }
};

} // namespace docview
