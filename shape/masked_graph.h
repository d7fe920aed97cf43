#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maze/maze_parameters.h"
#include "shape/geometry.h"
#include "shape/mask.h"
#include "shape/maze_graph.h"

namespace shape {

// A shape cut to a mask's outline: the cells of a base graph whose centres
// lie on the mask's dark pixels, numbered anew in the base's order. A side
// towards a cell left out becomes an outer side; everything drawn comes
// from the base. The cells fall into parts, groups that reach one another
// through neighbours, numbered in the order of their first cells; each
// holds at least two cells.
class MaskedGraph final : public MazeGraph {
public:
    std::int32_t cellCount() const override { return static_cast<std::int32_t>(baseOf_.size()); }
    int SideCount(std::int32_t cell) const override { return base_->SideCount(baseOf_[cell]); }
    std::int32_t Neighbour(std::int32_t cell, int side) const override;
    int BackSide(std::int32_t cell, int side) const override { return base_->BackSide(baseOf_[cell], side); }
    SideDrawing Side(std::int32_t cell, int side) const override { return base_->Side(baseOf_[cell], side); }
    Point Centre(std::int32_t cell) const override { return base_->Centre(baseOf_[cell]); }
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override;
    double Clearance() const override { return base_->Clearance(); }
    std::int32_t CentreCell() const override;
    // Whether every cell reaches every other through neighbours.
    bool Connected() const { return partCount_ == 1; }
    std::string_view name() const override { return base_->name(); }

    const MazeGraph& base() const { return *base_; }
    // The base's number of `cell`.
    std::int32_t BaseCell(std::int32_t cell) const { return baseOf_[cell]; }
    // The number of the base's cell `baseCell`, or kOutside when it is
    // not kept.
    std::int32_t KeptCell(std::int32_t baseCell) const { return keptOf_[baseCell]; }
    std::int32_t partCount() const { return partCount_; }
    // The part `cell` belongs to, 0 .. partCount() − 1.
    std::int32_t PartOf(std::int32_t cell) const { return partOf_[cell]; }

private:
    friend struct MaskedGraphBuilder;
    MaskedGraph() = default;

    std::unique_ptr<MazeGraph> base_;
    std::vector<std::int32_t> baseOf_;  // kept cell -> base cell
    std::vector<std::int32_t> keptOf_;  // base cell -> kept cell, or kOutside
    std::vector<std::int32_t> partOf_;  // kept cell -> part
    std::int32_t partCount_ = 0;
};

enum class MaskedShapeError {
    None,
    NoDarkCell,     // no cell's centre lies on a dark pixel
    NoPartOfTwo,    // dark cells there are, but none next to another
    OutOfMemory,
};

struct MaskedShape {
    std::unique_ptr<MaskedGraph> graph;  // set exactly when error is None
    std::int32_t parts = 0;              // the graph's partCount()
    MaskedShapeError error = MaskedShapeError::None;
};

// The rectangle of the picture the maze of `parameters` fills, inside the
// margins: the mask is fitted to it. `parameters` must pass CheckParameters.
Box MazeBox(const maze::MazeParameters& parameters);

// Cuts `base` to `mask`, the mask scaled to fit `box` keeping its
// proportions and centred in it; the picture around the mask counts as
// light. Parts of a single cell are dropped: no path fits in them.
MaskedShape MakeMaskedShape(std::unique_ptr<MazeGraph> base, const Mask& mask, const Box& box);

// The English sentence for the command line.
std::string DescribeError(MaskedShapeError error);

} // namespace shape
