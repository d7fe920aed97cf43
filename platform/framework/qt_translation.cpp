#include "platform/framework/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

std::unique_ptr<QTranslator> InstallQtTranslation() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace platform
