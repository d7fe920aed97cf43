#pragma once

#include <QString>

#include <string>

namespace platform {

// Why a file could not be read or written, for the window: Simplified
// Chinese for the common error numbers, else the system's own text
// `systemReason` (which may then be English).
QString FileErrorText(int code, const std::string& systemReason);

} // namespace platform
