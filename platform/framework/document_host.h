#pragma once

#include <QString>

class QWidget;

namespace platform {

// The fields of a document string, in their order.
enum class DocStringField {
    WindowTitle,
    DocName,
    FileNewName,
    FilterName,
    FilterExt,
    RegFileTypeId,
    RegFileTypeName,
};

// What a document needs of the application that made it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The window that owns the document's dialogs and messages.
    virtual QWidget* MainWindow() = 0;
    virtual QString DocString(DocStringField field) const = 0;
    virtual void AddToRecentFileList(const QString& path) = 0;
    virtual void OnDocumentTitleChanged() = 0;
};

// Field `field` of a newline-separated document string; empty when missing.
QString DocStringFieldOf(const QString& docString, DocStringField field);

} // namespace platform
