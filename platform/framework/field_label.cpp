#include "platform/framework/field_label.h"

#include <QLabel>

namespace platform {

QLabel* FieldLabel(const char* text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(field);
    return label;
}

} // namespace platform
