/*
 * Implements a document's path, title and view list, and the save sequence that both commands
 * share. OnFileSave reaches DoSave through DoFileSave, which decides whether the current path is
 * usable; OnFileSaveAs passes an empty path so that DoSave asks for one. DoSave runs the readiness
 * check, the path prompt, OnSaveDocument and SetPathName in that order and stops at the first
 * refusal. The host pointer may be null, so calls to it are guarded.
 */
#include "platform/framework/document.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/prompts.h"

namespace platform {

std::span<const CommandEntry<Document>> Document::Commands() {
    static constexpr CommandEntry<Document> kTable[] = {
        Row(kIdFileSave, &Document::OnFileSave),
        Row(kIdFileSaveAs, &Document::OnFileSaveAs),
    };
    return kTable;
}

Document::Document(DocumentHost* host) : host_(host) {}

void Document::SetTitle(const QString& title) {
    title_ = title;
    if (host_ != nullptr) host_->OnDocumentTitleChanged();
}

void Document::SetPathName(const QString& path, bool addToRecent) {
    // Stored as an absolute path, so a later change of the working directory cannot redirect the
    // next Save.
    pathName_ = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    if (addToRecent && host_ != nullptr) host_->AddToRecentFileList(pathName_);
}

void Document::AddView(ScrollView* view) { views_.push_back(view); }

void Document::RemoveView(ScrollView* view) { std::erase(views_, view); }

bool Document::OnNewDocument() {
    pathName_.clear();
    return true;
}

// Looked at, not opened: opening a FIFO for reading waits for a writer, and
// a device may do anything when opened.
bool Document::OnOpenDocument(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && !file.isDir() && file.isReadable();
}

// Refuses by default, so a class that does not override this cannot save.
bool Document::OnSaveDocument(const QString& /*path*/) { return false; }

QString Document::ProposedSavePath() const {
    if (!pathName_.isEmpty()) return pathName_;
    const QString extension = host_ != nullptr ? host_->DocString(DocStringField::FilterExt) : QString();
    // With the extension ".txt", the title "Plan" becomes "Plan.txt", while "Plan.TXT" stays as it
    // is.
    if (extension.isEmpty() || title_.endsWith(extension, Qt::CaseInsensitive)) return title_;
    return title_ + extension;
}

bool Document::DoSave(const QString& path) {
    if (!IsReadyToSave()) return false;
    QString target = path;
    if (target.isEmpty()) {
        const QString filterName = host_ != nullptr ? host_->DocString(DocStringField::FilterName) : QString();
        const QString extension = host_ != nullptr ? host_->DocString(DocStringField::FilterExt) : QString();
        // mid(1) drops the leading dot, so ".txt" gives "txt"; an empty extension stays empty.
        SaveRequest request{.title = strings::Text(strings::kSaveAsTitle),
                            .defaultSuffix = extension.mid(1),
                            .proposedPath = ProposedSavePath()};
        if (!filterName.isEmpty()) request.filters.append(filterName);
        request.filters.append(strings::Text(strings::kAllFilesFilter));
        target = Prompts::Current().AskSavePath(host_ != nullptr ? host_->MainWindow() : nullptr, request);
        if (target.isEmpty()) return false;
    }
    if (!OnSaveDocument(target)) return false;
    SetPathName(target);
    return true;
}

bool Document::DoFileSave() {
    const QFileInfo file(pathName_);
    // A file deleted or made read-only in the meantime leads to the save dialog instead of a
    // failed write.
    if (pathName_.isEmpty() || !file.exists() || !file.isWritable()) return DoSave(QString());
    return DoSave(pathName_);
}

void Document::OnFileSave() { DoFileSave(); }

void Document::OnFileSaveAs() { DoSave(QString()); }

} // namespace platform
