#pragma once

#include <QString>
#include <span>
#include <vector>

#include "platform/framework/command_table.h"
#include "platform/framework/document_host.h"

namespace platform {

class ScrollView;

// A document with a title, the path of its file and the views that show
// it. It answers Save (57603) and Save As (57604): the derived class writes
// the file in OnSaveDocument, and the document takes the path only when
// that succeeds.
class Document : public CommandTable<Document, CommandTarget> {
public:
    explicit Document(DocumentHost* host = nullptr);

    DocumentHost* host() const { return host_; }

    const QString& GetTitle() const { return title_; }
    void SetTitle(const QString& title);
    const QString& GetPathName() const { return pathName_; }
    // Takes `path` and its file name as the title; when `addToRecent`, the
    // path also enters the recent-file list.
    void SetPathName(const QString& path, bool addToRecent = true);

    void AddView(ScrollView* view);
    void RemoveView(ScrollView* view);
    std::span<ScrollView* const> views() const { return views_; }
    // The views that are of type `View`, in the order they were added.
    template <class View>
    std::vector<View*> ViewsOf() const {
        std::vector<View*> typed;
        for (ScrollView* view : views_) {
            if (auto* match = dynamic_cast<View*>(view)) typed.push_back(match);
        }
        return typed;
    }

    // Clears the path; the derived class adds emptying its contents.
    virtual bool OnNewDocument();
    // Whether `path` names a readable file (anything but a folder), found
    // without opening it, so a FIFO or a device never holds the window up.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the document to `path`; true only when every byte is written.
    virtual bool OnSaveDocument(const QString& path);
    // Asked before the save dialog: false stops the save (the derived class
    // says why).
    virtual bool IsReadyToSave() { return true; }

    // Saves at `path`, or asks for a path when it is empty. False when the
    // user cancels or the writing fails; the document then keeps its path.
    bool DoSave(const QString& path);
    // Save: at the document's path when it names an existing writable file,
    // else as Save As.
    bool DoFileSave();

    static std::span<const CommandEntry<Document>> Commands();

protected:
    void OnFileSave();
    void OnFileSaveAs();

private:
    QString ProposedSavePath() const;

    DocumentHost* host_;
    QString title_;
    QString pathName_;
    std::vector<ScrollView*> views_;
};

} // namespace platform
