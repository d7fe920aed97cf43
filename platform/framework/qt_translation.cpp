/*
 * Sets the default locale, which QLocale objects made afterwards start from, and loads Qt's
 * Chinese texts.
 */
#include "platform/framework/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform {

std::unique_ptr<QTranslator> InstallQtTranslation() {
    // Set before loading, so it holds even when null is returned.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    // The application does not take ownership; destroying the translator removes its texts again.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void UseEnglishLocale() {
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == QLocale::English ? system
                                                               : QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace platform
