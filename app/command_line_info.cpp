#include "app/command_line_info.h"

namespace {

// "-p", or "/p" in the style of the other platforms' command lines; a slash
// followed by anything but letters is a path.
bool IsSwitch(const QString& argument) {
    if (argument.size() < 2) return false;
    if (argument.startsWith(QLatin1Char('-'))) return true;
    if (!argument.startsWith(QLatin1Char('/'))) return false;
    for (qsizetype i = 1; i < argument.size(); ++i) {
        if (!argument[i].isLetter()) return false;
    }
    return true;
}

} // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    bool print = false;
    for (const QString& argument : arguments) {
        if (IsSwitch(argument)) {
            if (argument.mid(1).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0) print = true;
        } else if (info.fileName.isEmpty()) {
            info.fileName = argument;
        }
    }
    if (!info.fileName.isEmpty()) {
        info.command = print ? CommandLineInfo::ShellCommand::FilePrint : CommandLineInfo::ShellCommand::FileOpen;
    }
    return info;
}
