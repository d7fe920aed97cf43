#include "render/shape_svg.h"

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

// Corners of hexagons and circles fall between pixels; a thousandth of a
// pixel is far finer than any reader draws and keeps the numbers short.
double Rounded(double number) { return std::round(number * 1000) / 1000 + 0.0; }

TextSink& Length(TextSink& out, double length) { return SvgNumber(out, Rounded(length)); }

TextSink& At(TextSink& out, Point point) {
    Length(out, point.x + kPixelCentre) << ',';
    return Length(out, point.y + kPixelCentre);
}

// SVG's arc command names its end point and picks one of four arcs by two
// flags, and the reader finds the centre again from the two ends. Near half
// a turn that is ill-conditioned: the ends of a part of 179.5° rounded to a
// thousandth of a pixel leave the centre anywhere within a pixel or more.
// So arcs go in equal parts of at most a quarter turn, whose centres are
// found to the rounding, for any sweep, a whole turn included, where the
// end meets the start and one command would draw nothing.
void WriteArc(TextSink& out, const SideDrawing& arc) {
    const int parts = std::max(1, int(std::ceil(std::abs(arc.sweep) / (kPi / 2))));
    const double part = arc.sweep / parts;
    for (int k = 1; k <= parts; ++k) {
        const double angle = arc.start + part * k;
        const Point end = k == parts ? arc.to
                                     : Point{arc.centre.x + arc.radius * std::cos(angle),
                                             arc.centre.y + arc.radius * std::sin(angle)};
        Length(out << 'A', arc.radius) << ',';
        // With y down, SVG's positive-angle direction is clockwise as seen,
        // as ours is.
        Length(out, arc.radius) << " 0 " << (std::abs(part) > kPi ? '1' : '0') << ' ' << (part > 0 ? '1' : '0') << ' ';
        At(out, end);
    }
}

void WriteStroke(TextSink& out, const WallStroke& stroke) {
    if (!stroke.continues) At(out << 'M', stroke.wall.from);
    if (stroke.wall.kind == SideDrawing::Kind::Arc) WriteArc(out, stroke.wall);
    else At(out << 'L', stroke.wall.to);
    if (stroke.closes) out << 'Z';
}

bool WriteWalls(TextSink& out, const ShapePicture& picture) {
    OpenSvgWallGroup(out, Rounded(picture.wallWidth));
    bool written = true;
    ForEachWallStrokeBatch(picture.walls, [&](std::span<const WallStroke> strokes) {
        out << "<path d=\"";
        for (const WallStroke& stroke : strokes) WriteStroke(out, stroke);
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    });
    out << "</g>\n";
    return written;
}

bool WriteSolution(TextSink& out, const ShapePicture& picture) {
    bool written = true;
    ForEachSolutionPiece(picture.solution, [&](std::span<const Point> points) {
        OpenSvgSolutionPolyline(out, picture.solutionColor, Rounded(picture.solutionWidth), IsDot(points));
        for (std::size_t k = 0; k < points.size(); ++k) At(k > 0 ? out << ' ' : out, points[k]);
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    });
    return written;
}

} // namespace

bmp::StreamResult StreamShapeSvg(const ShapePicture& picture, platform::ColorRef background, const bmp::ByteSink& sink) {
    // The walls go last, so the solution's ends lie under them.
    return StreamSvgDocument(sink, picture.width, picture.height, background, [&picture](TextSink& out) {
        return WriteSolution(out, picture) && WriteWalls(out, picture);
    });
}

} // namespace render
