#include "render/svg_export.h"

#include <charconv>
#include <new>
#include <span>

#include "mazedata/text_sink.h"
#include "render/picture_lines.h"

namespace render {

namespace {

// Lines run through the centres of the bitmap's pixels.
constexpr double kPixelCentre = 0.5;
constexpr double kWallWidth = 1.0;

// Numbers in their shortest exact form: whole numbers and halves, which are
// nearly all of them, come out as "16" and "15.5".
mazedata::TextSink& Number(mazedata::TextSink& out, double number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return out << std::string_view(digits, std::size_t(end - digits));
}

mazedata::TextSink& Colour(mazedata::TextSink& out, platform::ColorRef color) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << '#';
    for (const std::uint8_t part : {platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)})
        out << kHex[part >> 4] << kHex[part & 15];
    return out;
}

void WriteHeader(mazedata::TextSink& out, const MazeScene& scene, platform::ColorRef background) {
    const std::int64_t width = std::int64_t{scene.parameters.m_nWidth} + maze::kPictureExtra;
    const std::int64_t height = std::int64_t{scene.parameters.m_nHeight} + maze::kPictureExtra;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    out.Number(width) << "\" height=\"";
    out.Number(height) << "\" viewBox=\"0 0 ";
    out.Number(width) << ' ';
    out.Number(height) << "\">\n<title>Maze</title>\n<desc>A maze made by Halvek</desc>\n<rect width=\"";
    out.Number(width) << "\" height=\"";
    out.Number(height) << "\" fill=\"";
    Colour(out, background) << "\" stroke=\"none\"/>\n";
}

bool WriteWalls(mazedata::TextSink& out, const MazeScene& scene, const DrawProgress& progress) {
    out << "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"square\" "
           "stroke-linejoin=\"miter\">\n";
    bool written = true;
    ForEachWallBatch(scene, [&](std::span<const WallLine> lines) {
        out << "<path d=\"";
        for (const WallLine& line : lines) {
            Number(out << 'M', double(line.x1) + kPixelCentre) << ',';
            Number(out, double(line.y1) + kPixelCentre);
            if (line.y1 == line.y2) Number(out << 'H', double(line.x2) + kPixelCentre);
            else Number(out << 'V', double(line.y2) + kPixelCentre);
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
        // Flat ends stop exactly on the outer wall's line at a door; a path
        // of one cell and no door is a dot.
        const bool dot = points.size() == 2 && points[0] == points[1];
        out << "<polyline fill=\"none\" stroke=\"";
        Colour(out, scene.marks.solutionColor) << "\" stroke-width=\"";
        Number(out, width) << "\" stroke-linecap=\"" << (dot ? "round" : "butt")
                           << "\" stroke-linejoin=\"round\" points=\"";
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0) out << ' ';
            Number(out, points[k].x + kPixelCentre) << ',';
            Number(out, points[k].y + kPixelCentre);
        }
        out << "\"/>\n";
        written = out.FlushIfFull() && written;
    }, progress);
    return written;
}

} // namespace

bmp::StreamResult StreamSvg(const MazeScene& scene, platform::ColorRef background, const bmp::ByteSink& sink,
                            const DrawProgress& progress) {
    try {
        mazedata::TextSink out(sink);
        bool cancelled = false;
        const DrawProgress watched = [&](std::int64_t done, std::int64_t total) {
            cancelled = progress && !progress(done, total);
            return !cancelled;
        };
        WriteHeader(out, scene, background);
        const bool written = WriteWalls(out, scene, watched) && !cancelled && WriteSolution(out, scene, watched);
        if (cancelled) return bmp::StreamResult::Cancelled;
        out << "</svg>\n";
        return written && out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace render
