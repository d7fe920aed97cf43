#include "render/svg_export.h"

#include <cmath>
#include <span>

#include "mazedata/text_sink.h"
#include "render/shape_strokes.h"
#include "render/svg_text.h"

namespace render {

namespace {

using mazedata::TextSink;
using shape::Point;
using shape::SideDrawing;

constexpr double kPi = 3.14159265358979323846;
// Lines run through the centres of the bitmap's pixels.
constexpr double kPixelCentre = 0.5;

// How one picture's numbers are written: corners of hexagons and circles
// fall between pixels, and a thousandth of a pixel is far finer than any
// reader draws and keeps the numbers short; a lattice's are exact.
class SvgNumbers {
public:
    explicit SvgNumbers(const Picture& picture) : exact_(picture.rules.latticeRuns) {}

    double Value(double number) const { return exact_ ? number : std::round(number * 1000) / 1000 + 0.0; }
    TextSink& Length(TextSink& out, double length) const { return SvgNumber(out, Value(length)); }
    TextSink& At(TextSink& out, Point point) const {
        Length(out, point.x + kPixelCentre) << ',';
        return Length(out, point.y + kPixelCentre);
    }

private:
    bool exact_;
};

// SVG's arc command names its end point and picks one of four arcs by two
// flags, and the reader finds the centre again from the two ends. Near half
// a turn that is ill-conditioned: the ends of a part of 179.5° rounded to a
// thousandth of a pixel leave the centre anywhere within a pixel or more.
// So arcs go in equal parts of at most a quarter turn, whose centres are
// found to the rounding, for any sweep, a whole turn included, where the
// end meets the start and one command would draw nothing.
void WriteArc(TextSink& out, const SvgNumbers& numbers, const SideDrawing& arc) {
    const int parts = std::max(1, int(std::ceil(std::abs(arc.sweep) / (kPi / 2))));
    const double part = arc.sweep / parts;
    for (int k = 1; k <= parts; ++k) {
        const double angle = arc.start + part * k;
        const Point end = k == parts ? arc.to
                                     : Point{arc.centre.x + arc.radius * std::cos(angle),
                                             arc.centre.y + arc.radius * std::sin(angle)};
        numbers.Length(out << 'A', arc.radius) << ',';
        // With y down, SVG's positive-angle direction is clockwise as seen,
        // as ours is.
        numbers.Length(out, arc.radius) << " 0 " << (std::abs(part) > kPi ? '1' : '0') << ' '
                                        << (part > 0 ? '1' : '0') << ' ';
        numbers.At(out, end);
    }
}

void WriteStroke(TextSink& out, const SvgNumbers& numbers, bool latticeRuns, const WallStroke& stroke) {
    const SideDrawing& wall = stroke.wall;
    if (!stroke.continues) numbers.At(out << 'M', wall.from);
    if (wall.kind == SideDrawing::Kind::Arc) WriteArc(out, numbers, wall);
    else if (!latticeRuns) numbers.At(out << 'L', wall.to);
    else if (wall.from.y == wall.to.y) numbers.Length(out << 'H', wall.to.x + kPixelCentre);
    else numbers.Length(out << 'V', wall.to.y + kPixelCentre);
    if (stroke.closes) out << 'Z';
}

bool WriteWalls(TextSink& out, const Picture& picture, const DrawProgress& progress) {
    const SvgNumbers numbers(picture);
    OpenSvgWallGroup(out, numbers.Value(picture.wallWidth));
    bool written = true;
    const bool whole = !picture.walls || picture.walls([&](std::span<const WallStroke> strokes) {
        out << "<path d=\"";
        for (const WallStroke& stroke : strokes) WriteStroke(out, numbers, picture.rules.latticeRuns, stroke);
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    }, progress);
    out << "</g>\n";
    return written && whole;
}

bool WriteSolution(TextSink& out, const Picture& picture, const DrawProgress& progress) {
    const SvgNumbers numbers(picture);
    const double width = picture.rules.solutionOnTop ? std::max(picture.solutionWidth, picture.wallWidth)
                                                     : picture.solutionWidth;
    bool written = true;
    const bool whole = !picture.solution || picture.solution([&](std::span<const Point> points) {
        OpenSvgSolutionPolyline(out, picture.solutionColor, numbers.Value(width), IsDot(points));
        for (std::size_t k = 0; k < points.size(); ++k) numbers.At(k > 0 ? out << ' ' : out, points[k]);
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    }, progress);
    return written && whole;
}

} // namespace

bmp::StreamResult StreamSvg(const Picture& picture, platform::ColorRef background, const bmp::ByteSink& sink,
                            const DrawProgress& progress) {
    bool cancelled = false;
    const DrawProgress watched = [&](std::int64_t done, std::int64_t total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    };
    const DrawProgress& told = progress ? watched : progress;
    const bmp::StreamResult result =
        StreamSvgDocument(sink, picture.width, picture.height, background, [&](TextSink& out) {
            if (picture.rules.solutionOnTop)
                return WriteWalls(out, picture, told) && WriteSolution(out, picture, told);
            // The walls go last, so the solution's ends lie under them.
            return WriteSolution(out, picture, told) && WriteWalls(out, picture, told);
        });
    return cancelled ? bmp::StreamResult::Cancelled : result;
}

} // namespace render
