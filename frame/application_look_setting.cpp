#include "frame/application_look_setting.h"

#include <QSettings>

namespace {

constexpr const char* kKey = "Workspace/ApplicationLook";

} // namespace

std::uint32_t ReadApplicationLook() {
    QSettings settings;
    bool ok = false;
    const uint look = settings.value(QLatin1String(kKey), kDefaultApplicationLook).toUInt(&ok);
    return ok ? look : kDefaultApplicationLook;
}

void WriteApplicationLook(std::uint32_t look) {
    QSettings settings;
    settings.setValue(QLatin1String(kKey), look);
}
