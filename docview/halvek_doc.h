#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "maze/maze_parameters.h"
#include "platform/framework/command_table.h"
#include "platform/framework/document.h"

class CHalvekView;

// The one document: the four maze parameters (its m_nWidth, m_nHeight,
// m_nCols and m_nRows), the generate command and the saving of the views'
// pictures.
class CHalvekDoc : public platform::CommandTable<CHalvekDoc, platform::Document>, public maze::MazeParameters {
public:
    explicit CHalvekDoc(platform::DocumentHost* host = nullptr);

    const maze::MazeParameters& Parameters() const { return *this; }

    // Asks for new parameters; on OK stores them and has every view draw a
    // new maze. Cancel changes nothing.
    void OnGenerateMaze();

    // Writes each view's picture to `path`. False, after a message saying
    // why, when there is no picture yet or the file cannot be written; an
    // existing file is then left as it was.
    bool OnSaveDocument(const QString& path) override;
    // False, after a message, while no view holds a picture.
    bool IsReadyToSave() override;

    static std::span<const platform::CommandEntry<CHalvekDoc>> Commands();

protected:
    // Enabled unless a view is making or saving a picture.
    void OnUpdateWhenIdle(platform::CmdUI& ui);

private:
    bool HasPicture() const;
    bool IsBusy() const;
    void ShowMessage(const QString& text) const;
    std::vector<CHalvekView*> MazeViews() const;
};
