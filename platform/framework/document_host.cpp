/*
 * Splits the document string at newlines and uses the enum value as the index, so "a\nb" gives "b"
 * for DocName.
 */
#include "platform/framework/document_host.h"

#include <QStringList>

namespace platform {

QString DocStringFieldOf(const QString& docString, DocStringField field) {
    const QStringList fields = docString.split(QLatin1Char('\n'));
    const auto index = static_cast<qsizetype>(field);
    return index < fields.size() ? fields[index] : QString();
}

} // namespace platform
