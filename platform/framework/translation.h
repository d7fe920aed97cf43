#pragma once

#include <QString>

namespace platform {

// The contexts the translations of the tables are filed under, one for each
// kind of table: a text is looked up by its context and its Chinese source,
// so the tables keep their Chinese texts and the shown text follows the
// translation the application installed.
inline constexpr const char* kStringTableContext = "StringTable";
inline constexpr const char* kMenuContext = "Menu";
inline constexpr const char* kDialogContext = "Dialog";
inline constexpr const char* kFrameworkContext = "Framework";
inline constexpr const char* kWindowTextsContext = "WindowTexts";

// `source`, a text of the table of `context`, as the installed translations
// have it; `source` itself when none has it (as in Chinese, the default).
QString Translated(const char* context, const char* source);

} // namespace platform
