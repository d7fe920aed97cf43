#include "render/svg_export.h"

#include <span>

#include "mazedata/text_sink.h"
#include "render/picture_lines.h"
#include "render/svg_text.h"

namespace render {

namespace {

// Lines run through the centres of the bitmap's pixels.
constexpr double kPixelCentre = 0.5;
constexpr double kWallWidth = 1.0;

bool WriteWalls(mazedata::TextSink& out, const MazeScene& scene, const DrawProgress& progress) {
    OpenSvgWallGroup(out, kWallWidth);
    bool written = true;
    ForEachWallBatch(scene, [&](std::span<const WallLine> lines) {
        out << "<path d=\"";
        for (const WallLine& line : lines) {
            SvgNumber(out << 'M', double(line.x1) + kPixelCentre) << ',';
            SvgNumber(out, double(line.y1) + kPixelCentre);
            if (line.y1 == line.y2) SvgNumber(out << 'H', double(line.x2) + kPixelCentre);
            else SvgNumber(out << 'V', double(line.y2) + kPixelCentre);
        }
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    }, progress);
    out << "</g>\n";
    return written;
}

bool WriteSolution(mazedata::TextSink& out, const MazeScene& scene, const DrawProgress& progress) {
    const double width = SolutionWidth(scene, kWallWidth);
    bool written = true;
    ForEachSolutionPolyline(scene, [&](std::span<const PicturePoint> points) {
        const bool dot = points.size() == 2 && points[0] == points[1];
        OpenSvgSolutionPolyline(out, scene.marks.solutionColor, width, dot);
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0) out << ' ';
            SvgNumber(out, points[k].x + kPixelCentre) << ',';
            SvgNumber(out, points[k].y + kPixelCentre);
        }
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    }, progress);
    return written;
}

} // namespace

bmp::StreamResult StreamSvg(const MazeScene& scene, platform::ColorRef background, const bmp::ByteSink& sink,
                            const DrawProgress& progress) {
    bool cancelled = false;
    const DrawProgress watched = [&](std::int64_t done, std::int64_t total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    };
    const bmp::StreamResult result = StreamSvgDocument(
        sink, std::int64_t{scene.parameters.m_nWidth} + maze::kPictureExtra,
        std::int64_t{scene.parameters.m_nHeight} + maze::kPictureExtra, background, [&](mazedata::TextSink& out) {
            return WriteWalls(out, scene, watched) && !cancelled && WriteSolution(out, scene, watched) && !cancelled;
        });
    return cancelled ? bmp::StreamResult::Cancelled : result;
}

} // namespace render
