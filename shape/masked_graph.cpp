#include "shape/masked_graph.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace shape {

std::int32_t MaskedGraph::Neighbour(std::int32_t cell, int side) const {
    const std::int32_t other = base_->Neighbour(baseOf_[cell], side);
    return other == kOutside ? kOutside : keptOf_[other];
}

void MaskedGraph::ForEachCellAcross(double top, double bottom,
                                    const std::function<void(std::int32_t cell)>& visit) const {
    // Kept cells are numbered in the base's order, so the base's increasing
    // visits stay increasing.
    base_->ForEachCellAcross(top, bottom, [&](std::int32_t cell) {
        if (keptOf_[cell] != kOutside) visit(keptOf_[cell]);
    });
}

std::int32_t MaskedGraph::CentreCell() const {
    const std::int32_t centre = base_->CentreCell();
    return centre == kOutside ? kOutside : keptOf_[centre];
}

namespace {

// Where the mask lies over the picture: its top left corner and the size
// of one of its pixels there.
struct Placement {
    double left = 0;
    double top = 0;
    double pixel = 0;  // 0: the mask covers nothing
};

Placement PlaceMask(const Mask& mask, const Box& box) {
    const double width = box.right - box.left;
    const double height = box.bottom - box.top;
    if (mask.width() <= 0 || mask.height() <= 0 || !(width > 0) || !(height > 0)) return {};
    const double pixel = std::min(width / mask.width(), height / mask.height());
    return {box.left + (width - pixel * mask.width()) / 2, box.top + (height - pixel * mask.height()) / 2, pixel};
}

bool IsDarkAt(const Mask& mask, const Placement& placement, Point point) {
    if (placement.pixel <= 0) return false;
    const double x = std::floor((point.x - placement.left) / placement.pixel);
    const double y = std::floor((point.y - placement.top) / placement.pixel);
    // Compared as doubles first: a point far off the mask must not overflow the cast.
    if (!(x >= 0 && y >= 0 && x < mask.width() && y < mask.height())) return false;
    return mask.IsDark(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
}

// Marks of keptOf_ while the graph is being built; part numbers are >= 0.
constexpr std::int32_t kLight = MazeGraph::kOutside;
constexpr std::int32_t kDarkUnseen = -2;

} // namespace

struct MaskedGraphBuilder {
    MaskedGraph& graph;

    static MaskedShape Build(std::unique_ptr<MazeGraph> base, const Mask& mask, const Box& box) {
        std::unique_ptr<MaskedGraph> graph(new MaskedGraph);
        graph->base_ = std::move(base);
        MaskedGraphBuilder builder{*graph};
        if (builder.MarkDarkCells(mask, box) == 0) return {nullptr, 0, MaskedShapeError::NoDarkCell};
        graph->partCount_ = builder.NumberParts();
        if (graph->partCount_ == 0) return {nullptr, 0, MaskedShapeError::NoPartOfTwo};
        builder.Renumber();
        const std::int32_t parts = graph->partCount_;
        return {std::move(graph), parts, MaskedShapeError::None};
    }

    // Marks the base's cells on dark pixels kDarkUnseen, the others kLight;
    // returns how many are dark.
    std::int64_t MarkDarkCells(const Mask& mask, const Box& box) {
        const MazeGraph& base = *graph.base_;
        const Placement placement = PlaceMask(mask, box);
        graph.keptOf_.assign(static_cast<std::size_t>(base.cellCount()), kLight);
        std::int64_t dark = 0;
        for (std::int32_t cell = 0; cell < base.cellCount(); ++cell) {
            if (!IsDarkAt(mask, placement, base.Centre(cell))) continue;
            graph.keptOf_[cell] = kDarkUnseen;
            ++dark;
        }
        return dark;
    }

    // Gives every dark cell the number of its part, in the order of the
    // parts' first cells; the cells of a part of one are marked kLight.
    std::int32_t NumberParts() {
        const MazeGraph& base = *graph.base_;
        std::vector<std::int32_t>& mark = graph.keptOf_;
        std::vector<std::int32_t> part;
        std::int32_t parts = 0;
        for (std::int32_t first = 0; first < base.cellCount(); ++first) {
            if (mark[first] != kDarkUnseen) continue;
            part.assign(1, first);
            mark[first] = parts;
            for (std::size_t next = 0; next < part.size(); ++next) {
                const std::int32_t cell = part[next];
                for (int side = 0; side < base.SideCount(cell); ++side) {
                    const std::int32_t other = base.Neighbour(cell, side);
                    if (other == MazeGraph::kOutside || mark[other] != kDarkUnseen) continue;
                    mark[other] = parts;
                    part.push_back(other);
                }
            }
            if (part.size() < 2) {
                mark[first] = kLight;
                continue;
            }
            ++parts;
        }
        return parts;
    }

    // Numbers the kept cells compactly in the base's order.
    void Renumber() {
        std::vector<std::int32_t>& mark = graph.keptOf_;
        std::int32_t kept = 0;
        for (const std::int32_t part : mark)
            if (part >= 0) ++kept;
        graph.baseOf_.reserve(static_cast<std::size_t>(kept));
        graph.partOf_.reserve(static_cast<std::size_t>(kept));
        for (std::size_t cell = 0; cell < mark.size(); ++cell) {
            if (mark[cell] < 0) continue;
            graph.partOf_.push_back(mark[cell]);
            mark[cell] = static_cast<std::int32_t>(graph.baseOf_.size());
            graph.baseOf_.push_back(static_cast<std::int32_t>(cell));
        }
    }
};

Box MazeBox(const maze::MazeParameters& parameters) {
    return {double(maze::kMargin), double(maze::kMargin), double(maze::kMargin) + parameters.m_nWidth,
            double(maze::kMargin) + parameters.m_nHeight};
}

MaskedShape MakeMaskedShape(std::unique_ptr<MazeGraph> base, const Mask& mask, const Box& box) {
    try {
        return MaskedGraphBuilder::Build(std::move(base), mask, box);
    } catch (const std::bad_alloc&) {
        return {nullptr, 0, MaskedShapeError::OutOfMemory};
    }
}

std::string DescribeError(MaskedShapeError error) {
    switch (error) {
    case MaskedShapeError::None: return "the mask fits the maze's grid";
    case MaskedShapeError::NoDarkCell: return "the mask has no dark cell under the maze's grid";
    case MaskedShapeError::NoPartOfTwo:
        return "no two of the mask's dark cells under the maze's grid are neighbours, so no path fits";
    case MaskedShapeError::OutOfMemory: return "not enough memory for the masked maze's cells";
    }
    return "unknown error";
}

} // namespace shape
