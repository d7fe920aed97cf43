#pragma once

// Graphs for the tests of carving, doors, solutions, loops and figures over
// graphs: the square grid cut into islands (a mask's separate parts, an arm
// reached only from below, a lone cell) and a wheel (a centre cell of eight
// sides, arcs round it), besides RectGraph itself.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>

#include "shape/rect_graph.h"

namespace shape::testing {

// The square grid as a graph of the tests' own, for the fixtures below to
// change one thing of.
class GridLike : public MazeGraph {
public:
    explicit GridLike(const maze::MazeParameters& parameters) : grid_(parameters) {}

    std::int32_t cellCount() const override { return grid_.cellCount(); }
    int SideCount(std::int32_t cell) const override { return grid_.SideCount(cell); }
    std::int32_t Neighbour(std::int32_t cell, int side) const override { return grid_.Neighbour(cell, side); }
    int BackSide(std::int32_t cell, int side) const override { return grid_.BackSide(cell, side); }
    SideDrawing Side(std::int32_t cell, int side) const override { return grid_.Side(cell, side); }
    Point Centre(std::int32_t cell) const override { return grid_.Centre(cell); }
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t cell)>& visit) const override {
        grid_.ForEachCellAcross(top, bottom, visit);
    }
    double Clearance() const override { return grid_.Clearance(); }

protected:
    RectGraph grid_;
};

// A square grid 9 × 6 (cells 10 pixels) cut into three parts: columns 0–2;
// columns 3–8 but cell 22, shaped as a U whose right arm (columns 6–8,
// rows 0–3) is reached only through rows 4 and 5; and cell 22 (column 4,
// row 2) alone. A cut side leads outside.
class IslandsGraph final : public GridLike {
public:
    static constexpr std::int32_t kCols = 9;
    static constexpr std::int32_t kRows = 6;
    static constexpr std::int32_t kLoneCell = 2 * kCols + 4;

    IslandsGraph() : GridLike({90, 60, kCols, kRows}) {}

    std::int32_t Neighbour(std::int32_t cell, int side) const override {
        const std::int32_t other = grid_.Neighbour(cell, side);
        return other != kOutside && Joined(cell, other) ? other : kOutside;
    }
    std::string_view name() const override { return "islands"; }

private:
    // Whether two neighbouring cells of the grid stay neighbours.
    static bool Joined(std::int32_t a, std::int32_t b) {
        if (a == kLoneCell || b == kLoneCell) return false;
        const std::int32_t colA = a % kCols, colB = b % kCols, row = std::max(a / kCols, b / kCols);
        const auto across = [&](std::int32_t left) {
            return std::min(colA, colB) == left && std::max(colA, colB) == left + 1;
        };
        if (across(2)) return false;
        return !(across(5) && row <= 3);
    }
};

// Eight cells round a centre cell (cell 8). Ring cell k spans the angles
// from −90° + 45°k to −90° + 45°(k + 1), clockwise from the top, between
// radii 20 and 60 round (100, 100); its sides: 0 the outer arc, 1 the
// radius to cell k + 1, 2 the inner arc to the centre, 3 the radius to cell
// k − 1. The centre's side k is the inner arc of cell k.
class WheelGraph final : public MazeGraph {
public:
    static constexpr std::int32_t kCentre = 8;

    std::int32_t cellCount() const override { return 9; }
    int SideCount(std::int32_t cell) const override { return cell == kCentre ? 8 : 4; }
    std::int32_t Neighbour(std::int32_t cell, int side) const override {
        if (cell == kCentre) return side;
        switch (side) {
        case 1: return (cell + 1) % 8;
        case 2: return kCentre;
        case 3: return (cell + 7) % 8;
        default: return kOutside;
        }
    }
    int BackSide(std::int32_t cell, int side) const override {
        if (cell == kCentre) return 2;
        return side == 2 ? cell : 4 - side;
    }
    SideDrawing Side(std::int32_t cell, int side) const override {
        if (cell == kCentre) return Arc(kInner, Start(side), kStep);
        switch (side) {
        case 0: return Arc(kOuter, Start(cell), kStep);
        case 1: return Segment(Start(cell) + kStep, kOuter, kInner);
        case 2: return Arc(kInner, Start(cell) + kStep, -kStep);
        default: return Segment(Start(cell), kInner, kOuter);
        }
    }
    Point Centre(std::int32_t cell) const override {
        if (cell == kCentre) return kMiddle;
        return At(Start(cell) + kStep / 2, (kInner + kOuter) / 2);
    }
    void ForEachCellAcross(double, double, const std::function<void(std::int32_t cell)>& visit) const override {
        for (std::int32_t cell = 0; cell < 9; ++cell) visit(cell);
    }
    double Clearance() const override { return 7; }
    std::int32_t CentreCell() const override { return kCentre; }
    std::string_view name() const override { return "wheel"; }

private:
    static constexpr Point kMiddle{100, 100};
    static constexpr double kInner = 20;
    static constexpr double kOuter = 60;
    static constexpr double kStep = std::numbers::pi / 4;

    static double Start(std::int32_t k) { return -std::numbers::pi / 2 + kStep * k; }
    static Point At(double angle, double radius) {
        return {kMiddle.x + radius * std::cos(angle), kMiddle.y + radius * std::sin(angle)};
    }
    static SideDrawing Arc(double radius, double start, double sweep) {
        SideDrawing arc;
        arc.kind = SideDrawing::Kind::Arc;
        arc.centre = kMiddle;
        arc.radius = radius;
        arc.start = start;
        arc.sweep = sweep;
        arc.from = At(start, radius);
        arc.to = At(start + sweep, radius);
        return arc;
    }
    static SideDrawing Segment(double angle, double fromRadius, double toRadius) {
        SideDrawing segment;
        segment.from = At(angle, fromRadius);
        segment.to = At(angle, toRadius);
        return segment;
    }
};

// The square grid with a centre cell of its own (its middle cell), as a
// shape whose doors may be in the middle.
class CentredRectGraph final : public GridLike {
public:
    explicit CentredRectGraph(const maze::MazeParameters& parameters) : GridLike(parameters) {}

    std::int32_t CentreCell() const override { return grid_.rows() / 2 * grid_.cols() + grid_.cols() / 2; }
    std::string_view name() const override { return "centred"; }
};

} // namespace shape::testing
