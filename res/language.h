#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace res {

// The languages the window can show. Chinese is the tables' own and the
// default; English comes from the translation compiled into the program.
enum class Language { Chinese, English };

// The language of code "zh" or "en" (in any case); empty for anything else.
std::optional<Language> LanguageOfCode(const QString& code);
QString CodeOf(Language language);

// The translation of the window's texts into `language`, ready to install
// in the application; null for Chinese, which needs none, and when the
// program holds no translation for it.
std::unique_ptr<QTranslator> LoadTranslation(Language language);

// `source`, a text of the table of `context`, in `language` whatever the
// application has installed.
QString TextIn(Language language, const char* context, const char* source);

} // namespace res
