#pragma once

#include <QPageLayout>
#include <cstdint>
#include <memory>
#include <vector>

#include "docview/shaped_picture.h"
#include "maze/carved_maze.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"
#include "platform/pages/page_source.h"

namespace docview {

// The view's maze as one page of a printer's layout: the maze as lines,
// fitted into the printable area from its top-left corner, with the doors
// and the solution as shown when the page was made. It shares the maze, so
// that a new maze made while the page is being painted elsewhere leaves
// this one whole; without a maze the page is blank.
class MazePageSource : public platform::PageSource {
public:
    explicit MazePageSource(const QPageLayout& layout) : layout_(layout) {}
    // The square maze with `doors` and, when not empty, `solution`.
    MazePageSource(const QPageLayout& layout, std::shared_ptr<const maze::CarvedMaze> maze,
                   const maze::MazeParameters& parameters, const maze::Doors& doors, std::vector<std::int32_t> solution);
    // A maze of another shape, with `marks` and its solution when `withSolution`.
    MazePageSource(const QPageLayout& layout, std::shared_ptr<const ShapedPicture> shaped, ShapedPicture::Marks marks,
                   bool withSolution);

    int PageCount() const override { return 1; }
    QPageLayout PageLayout(int) const override { return layout_; }
    bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing = {}) const override;

private:
    QPageLayout layout_;
    maze::MazeParameters parameters_;
    std::shared_ptr<const maze::CarvedMaze> carved_;
    maze::Doors doors_;
    std::vector<std::int32_t> solution_;
    std::shared_ptr<const ShapedPicture> shaped_;
    ShapedPicture::Marks shapeMarks_;
    bool withSolution_ = false;
};

} // namespace docview
