#pragma once

#include <cstdint>

#include "maze/maze_parameters.h"
#include "platform/framework/document.h"

// The one document: the four maze parameters, the generate command and the
// saving of the views' pictures.
class CHalvekDoc : public platform::Document {
public:
    explicit CHalvekDoc(platform::DocumentHost* host = nullptr);

    std::int32_t m_nWidth = 1000;
    std::int32_t m_nHeight = 1000;
    std::int32_t m_nCols = 100;
    std::int32_t m_nRows = 100;

    maze::MazeParameters Parameters() const { return {m_nWidth, m_nHeight, m_nCols, m_nRows}; }

    // Asks for new parameters; on OK stores them and has every view draw a
    // new maze. Cancel changes nothing.
    void OnGenerateMaze();

    // Writes each view's picture to `path`. False, after a message saying
    // why, when there is no picture yet or the file cannot be written; an
    // existing file is then left as it was.
    bool OnSaveDocument(const QString& path) override;
    // False, after a message, while no view holds a picture.
    bool IsReadyToSave() override;

    bool OnCommand(platform::CommandId id) override;
    bool OnUpdateCommand(platform::CmdUI& ui) override;

protected:
    // Enabled unless a view is making or saving a picture.
    void OnUpdateWhenIdle(platform::CmdUI& ui);

private:
    bool HasPicture() const;
    bool IsBusy() const;
    void ShowMessage(const QString& text) const;

    static const platform::CommandEntry<CHalvekDoc> kCommands[];
};
