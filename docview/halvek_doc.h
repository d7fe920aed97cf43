#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "maze/carve/algorithm.h"
#include "docview/book_dialog.h"
#include "docview/shape_choice.h"
#include "maze/maze_parameters.h"
#include "platform/framework/command_table.h"
#include "platform/framework/document.h"

class CHalvekView;

// The one document: the four maze parameters (its m_nWidth, m_nHeight,
// m_nCols and m_nRows), the algorithm the next maze is carved with, the
// generate command and the saving of the views' pictures.
class CHalvekDoc : public platform::CommandTable<CHalvekDoc, platform::Document>, public maze::MazeParameters {
public:
    explicit CHalvekDoc(platform::DocumentHost* host = nullptr);

    const maze::MazeParameters& Parameters() const { return *this; }

    // Asks for new parameters; on OK stores them and has every view draw a
    // new maze with the chosen algorithm. Cancel changes nothing.
    void OnGenerateMaze();

    // The algorithm chosen in 迷宫 > 算法, as last stored in the settings.
    maze::Algorithm ChosenAlgorithm() const;
    // The share of dead ends the next maze opens, in percent, as chosen in
    // 迷宫 > 回路 and last stored in the settings.
    int BraidPercent() const;
    // The shape, outline and wall width chosen in 迷宫 > 形状 and 墙厚, as
    // last stored in the settings.
    const docview::ShapeOptions& ChosenShape() const;
    // Whether `algorithm` is in this build and carves the shape chosen now.
    bool CarvesChosenShape(maze::Algorithm algorithm) const;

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
    // Chooses the algorithm of a 迷宫 > 算法 item and stores the choice.
    void OnMazeAlgorithm(platform::CommandId id);
    // Radio items, the chosen one marked; one this build cannot carve with
    // stays disabled.
    void OnUpdateMazeAlgorithm(platform::CmdUI& ui);
    // Asks for the share of dead ends to open and stores it.
    void OnMazeLoops();
    // Chooses the shape of a 迷宫 > 形状 item and stores it; the outline stays.
    void OnMazeShape(platform::CommandId id);
    // Radio items, the chosen one marked.
    void OnUpdateMazeShape(platform::CmdUI& ui);
    // Asks for the outline's picture, or its text, and stores it once it
    // is found to give an outline; while that kind of outline is set,
    // choosing its item again clears it. Cancel changes nothing, nor does an
    // answer that gives no outline, after a message saying why.
    void OnMazeMaskPicture();
    void OnMazeMaskText();
    // Checked while that kind of outline is set.
    void OnUpdateMazeMask(platform::CmdUI& ui);
    // Asks for the wall width and stores it.
    void OnMazeWallWidth();
    // Asks for a workbook and shows its pages in the print preview, every
    // maze made as the next one would be, seeded from the clock. Cancel
    // does nothing; a book that cannot be made says why.
    void OnMazeBook();

private:
    bool HasPicture() const;
    bool IsBusy() const;
    void ShowMessage(const QString& text) const;
    std::vector<CHalvekView*> MazeViews() const;
    QWidget* DialogParent() const;
    void ChooseMask(const std::optional<shape::MaskSource>& mask);

    // Read from the settings when first asked, not at construction, so that
    // a document made before the settings are set up reads the right ones.
    mutable std::optional<maze::Algorithm> algorithm_;
    mutable std::optional<int> braidPercent_;
    mutable std::optional<docview::ShapeOptions> shape_;
    book::BookRecipe bookChoice_ = CBookDlg::FirstChoice();  // the last workbook asked for
};
