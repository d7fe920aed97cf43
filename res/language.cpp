/*
 * Converts between languages and their codes, and loads the Qt translation for English. The source
 * texts are Chinese already, so that language gets no translator, and TextIn then returns the
 * source as it is.
 */
#include "res/language.h"

namespace res {
namespace {

constexpr const char* kEnglishTranslation = ":/i18n/halvek_en.qm";

} // namespace

std::optional<Language> LanguageOfCode(const QString& code) {
    if (code.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0) return Language::Chinese;
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return Language::English;
    return std::nullopt;
}

QString CodeOf(Language language) {
    return QLatin1String(language == Language::English ? "en" : "zh");
}

std::unique_ptr<QTranslator> LoadTranslation(Language language) {
    if (language == Language::Chinese) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(kEnglishTranslation))) return nullptr;
    return translator;
}

QString TextIn(Language language, const char* context, const char* source) {
    // The translator is loaded anew on each call and lives only for this one lookup, independent
    // of any installed one.
    const std::unique_ptr<QTranslator> translator = LoadTranslation(language);
    const QString translated = translator ? translator->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace res
