#pragma once

#include <QTranslator>
#include <memory>

namespace platform {

// Installs Qt's own Simplified Chinese texts (file, print and message
// dialogs) in the application; null when the translation is not installed,
// in which case Qt's dialogs show their English texts. The caller keeps the
// translator for as long as the texts are wanted.
std::unique_ptr<QTranslator> InstallQtTranslation();

} // namespace platform
