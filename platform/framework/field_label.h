#pragma once

class QLabel;
class QWidget;

namespace platform {

// A label naming `field`: its access key, as in "类别(&G):", shows
// underlined and moves the focus to the field. `text` is UTF-8.
QLabel* FieldLabel(const char* text, QWidget* field, QWidget* parent);

} // namespace platform
