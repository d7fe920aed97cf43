#pragma once

#include "res/language.h"

// The stored choice of language: the value "Language" of the settings
// section "Workspace", "zh" or "en".

// The stored language; Chinese when none is stored or the value is neither
// code.
res::Language ReadLanguage();
void WriteLanguage(res::Language language);

// The language this run shows: the one HALVEK_LANG names ("en" or "zh"),
// else the stored one. The system's locale plays no part. A HALVEK_LANG
// that names neither is ignored with a line on standard error.
res::Language StartupLanguage();
