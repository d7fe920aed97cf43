#include "app/command_line_info.h"

namespace {

bool IsSwitch(const QString& argument) {
    return argument.size() > 1 && (argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-')));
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
