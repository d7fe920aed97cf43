/*
 * Builds the label as a child of `parent` and makes `field` its buddy, which the access key needs.
 */
#include "platform/framework/field_label.h"

#include <QLabel>

#include "platform/framework/framework_strings.h"

namespace platform {

QLabel* FieldLabel(const char* text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(strings::Text(text), parent);
    label->setBuddy(field);
    return label;
}

} // namespace platform
