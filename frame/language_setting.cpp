/*
 * Keeps the chosen language in QSettings as a short code and lets an environment variable override
 * it for one run without touching the stored choice.
 */
#include "frame/language_setting.h"

#include <QSettings>
#include <cstdio>

namespace {

constexpr const char* kKey = "Workspace/Language";
constexpr const char* kEnvironment = "HALVEK_LANG";

} // namespace

res::Language ReadLanguage() {
    const QVariant stored = QSettings().value(QLatin1String(kKey));
    return res::LanguageOfCode(stored.toString()).value_or(res::Language::Chinese);
}

void WriteLanguage(res::Language language) { QSettings().setValue(QLatin1String(kKey), res::CodeOf(language)); }

res::Language StartupLanguage() {
    const QByteArray asked = qgetenv(kEnvironment);
    // An unset variable and one set to nothing both read as empty, so neither prints the message
    // below.
    if (asked.isEmpty()) return ReadLanguage();
    if (const auto language = res::LanguageOfCode(QString::fromLocal8Bit(asked))) return *language;
    std::fprintf(stderr, "halvek: %s=%s is neither en nor zh; ignored\n", kEnvironment, asked.constData());
    return ReadLanguage();
}
