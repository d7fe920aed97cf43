#pragma once

#include <QPageLayout>
#include <memory>

#include "docview/shown_maze.h"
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
    // `maze` with its doors and, when `withSolution`, its solution.
    MazePageSource(const QPageLayout& layout, std::shared_ptr<const ShownMaze> maze, bool withSolution)
        : layout_(layout), maze_(std::move(maze)), withSolution_(withSolution) {}

    int PageCount() const override { return 1; }
    QPageLayout PageLayout(int) const override { return layout_; }
    bool PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                   const platform::KeepGoing& keepGoing = {}) const override;

private:
    QPageLayout layout_;
    std::shared_ptr<const ShownMaze> maze_;
    bool withSolution_ = false;
};

} // namespace docview
