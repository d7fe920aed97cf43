/*
 * Formats the numbers, colours and fixed markup of an SVG document into a text sink.
 * StreamSvgDocument owns that sink for one document and sends the header, the caller's body and
 * the end tag through it in that order. The two Open functions leave their element open, and the
 * caller has to close it.
 */
#include "render/svg_text.h"

#include <charconv>
#include <new>
#include <string_view>

namespace render {

// The shortest form of a double takes at most 24 characters, so 32 are enough and the error code
// is not looked at. No terminating zero is written, hence the view up to `end`.
mazedata::TextSink& SvgNumber(mazedata::TextSink& out, double number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return out << std::string_view(digits, std::size_t(end - digits));
}

mazedata::TextSink& SvgColour(mazedata::TextSink& out, platform::ColorRef color) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << '#';
    // High half of the byte first: 0x0a gives "0a", so the leading zero is kept.
    for (const std::uint8_t part : {platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)})
        out << kHex[part >> 4] << kHex[part & 15];
    return out;
}

namespace {

// The rectangle comes before the body because SVG paints in document order.
void WriteHeader(mazedata::TextSink& out, std::int64_t width, std::int64_t height, platform::ColorRef background) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    out.Number(width) << "\" height=\"";
    out.Number(height) << "\" viewBox=\"0 0 ";
    out.Number(width) << ' ';
    out.Number(height) << "\">\n<title>Maze</title>\n<desc>A maze made by Halvek</desc>\n<rect width=\"";
    out.Number(width) << "\" height=\"";
    out.Number(height) << "\" fill=\"";
    SvgColour(out, background) << "\" stroke=\"none\"/>\n";
}

} // namespace

bmp::StreamResult StreamSvgDocument(const bmp::ByteSink& sink, std::int64_t width, std::int64_t height,
                                    platform::ColorRef background,
                                    const std::function<bool(mazedata::TextSink&)>& body) {
    try {
        mazedata::TextSink out(sink);
        WriteHeader(out, width, height, background);
        const bool written = body(out);
        out << "</svg>\n";
        // Flush hands over what is still buffered, and its answer counts too. A body that stopped
        // for a cancel also ends as SinkFailed here, which StreamSvg turns into Cancelled.
        return written && out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

void OpenSvgWallGroup(mazedata::TextSink& out, double width) {
    SvgNumber(out << "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"", width)
        << "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\">\n";
}

void OpenSvgSolutionPolyline(mazedata::TextSink& out, platform::ColorRef color, double width, bool dot) {
    out << "<polyline fill=\"none\" stroke=\"";
    SvgColour(out, color) << "\" stroke-width=\"";
    SvgNumber(out, width) << "\" stroke-linecap=\"" << (dot ? "round" : "butt")
                          << "\" stroke-linejoin=\"round\" points=\"";
}

} // namespace render
