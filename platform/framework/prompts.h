#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace platform {

// What the save dialog is asked: its title, the filters, the default
// extension without a dot and the proposed name; the filter selected at
// first (the first one when empty), and where the filter the user leaves
// selected goes, when the caller wants it.
struct SaveRequest {
    QString title{};
    QStringList filters{};
    QString defaultSuffix{};
    QString proposedPath{};
    QString selectedFilter{};
    QString* chosenFilter = nullptr;
};

enum class MessageIcon { None, Information, Warning, Error };

// Every modal question the framework asks the user goes through here, so
// tests can answer in place of the user. The default answers with Qt's
// dialogs; Install swaps in another for as long as the caller keeps it.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with an OK button and the application's name as caption.
    virtual void Message(QWidget* parent, const QString& text, MessageIcon icon);
    // The chosen path, or empty when the user cancels. Replacing an existing
    // file has been confirmed when a path comes back.
    virtual QString AskSavePath(QWidget* parent, const SaveRequest& request);
    // The print dialog; false when the user cancels.
    virtual bool AskPrint(QWidget* parent, QPrinter& printer);
    // The printer set-up dialog; false when the user cancels.
    virtual bool AskPrintSetup(QWidget* parent, QPrinter& printer);
    // The path of an existing file to read, chosen with `filters`; empty
    // when the user cancels.
    virtual QString AskOpenPath(QWidget* parent, const QString& title, const QStringList& filters);
    // A line of text, starting from `text`; empty when the user cancels.
    virtual QString AskText(QWidget* parent, const QString& title, const QString& label, const QString& text);

    static Prompts& Current();
    // Makes `prompts` the current one (null restores Qt's dialogs) and
    // returns the one it replaces.
    static Prompts* Install(Prompts* prompts);
};

} // namespace platform
