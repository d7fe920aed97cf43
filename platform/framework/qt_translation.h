#pragma once

#include <QTranslator>
#include <memory>

namespace platform {

// Installs Qt's own Simplified Chinese texts (file, print and message
// dialogs) in the application; null when the translation is not installed,
// in which case Qt's dialogs show their English texts. The caller keeps the
// translator for as long as the texts are wanted. The file dialog names
// file types, sizes and dates by the default locale, not by a translation,
// so that becomes Chinese too whatever the system's is.
std::unique_ptr<QTranslator> InstallQtTranslation();

// The default locale for a window shown in English: the system's when it
// speaks English, else English as in the United States.
void UseEnglishLocale();

} // namespace platform
