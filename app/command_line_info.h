#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: a new document, opening a file, or
// printing a file directly and ending.
struct CommandLineInfo {
    enum class ShellCommand { FileNew, FileOpen, FilePrint };
    ShellCommand command = ShellCommand::FileNew;
    QString fileName;
};

// Reads the arguments after the program's name: the first plain argument
// names the file, "/p" or "-p" asks to print it. Other switches ("-x", or a
// slash followed by letters only) are ignored.
CommandLineInfo ParseCommandLine(const QStringList& arguments);
