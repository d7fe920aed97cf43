/*
 * Hands a text to Qt's translators, which read it as UTF-8.
 */
#include "platform/framework/translation.h"

#include <QCoreApplication>

namespace platform {

QString Translated(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

} // namespace platform
