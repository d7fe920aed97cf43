/*
 * Keeps the application look in QSettings, falling back to the default on reading.
 */
#include "frame/application_look_setting.h"

#include <QSettings>
#include <limits>

namespace {

constexpr const char* kKey = "Workspace/ApplicationLook";

} // namespace

std::uint32_t ReadApplicationLook() {
    QSettings settings;
    bool ok = false;
    const qulonglong look = settings.value(QLatin1String(kKey), kDefaultApplicationLook).toULongLong(&ok);
    // Reading 64 bits first lets a number such as 4294967296 be noticed and replaced by the
    // default, where a plain cast would wrap it to 0.
    return ok && look <= std::numeric_limits<std::uint32_t>::max() ? static_cast<std::uint32_t>(look)
                                                                   : kDefaultApplicationLook;
}

void WriteApplicationLook(std::uint32_t look) {
    QSettings settings;
    settings.setValue(QLatin1String(kKey), look);
}
