#include "render/pdf_export.h"

#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <podofo/base/PdfError.h>
#include <podofo/base/PdfOutputDevice.h>
#include <podofo/base/PdfStream.h>
#include <podofo/base/PdfString.h>
#include <podofo/doc/PdfInfo.h>
#include <podofo/doc/PdfPage.h>
#include <podofo/doc/PdfStreamedDocument.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/shape_strokes.h"

namespace render {

namespace {

constexpr qreal kMarginMillimetres = 10;
// Walls are never thinner than a 1200th of an inch, as on the pages drawn
// before the page went to the file as it was drawn.
constexpr qreal kDevicePixelsPerPoint = 1200.0 / 72;

// PoDoFo's output into a Qt device. PoDoFo steps back over the last few
// bytes it wrote to turn an object into a stream, so the latest bytes are
// held back until they are well behind. A write the device refuses stops
// the document at once, so that a full disk is not filled further.
class DeviceOutput : public PoDoFo::PdfOutputDevice {
public:
    explicit DeviceOutput(QIODevice& device) : device_(device) {}

    void Write(const char* data, size_t size) override {
        const size_t at = position_ - sent_;
        if (held_.size() < at + size) held_.resize(at + size);
        std::copy(data, data + size, held_.begin() + std::ptrdiff_t(at));
        position_ += size;
        m_ulLength = std::max(m_ulLength, position_);
        if (held_.size() >= kHeldBack * 2) Send(held_.size() - kHeldBack);
    }

    void Print(const char* format, ...) override {
        va_list arguments;
        va_start(arguments, format);
        PrintV(format, 0, arguments);
        va_end(arguments);
    }

    void PrintV(const char* format, long, va_list arguments) override {
        va_list measuring;
        va_copy(measuring, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, measuring);
        va_end(measuring);
        if (length < 0) PODOFO_RAISE_ERROR(PoDoFo::ePdfError_InvalidDataType);
        printed_.resize(std::size_t(length) + 1);
        std::vsnprintf(printed_.data(), printed_.size(), format, arguments);
        Write(printed_.data(), std::size_t(length));
    }

    size_t Read(char*, size_t) override { PODOFO_RAISE_ERROR(PoDoFo::ePdfError_InvalidDeviceOperation); }
    void Seek(size_t offset) override {
        if (offset < sent_ || offset > m_ulLength) PODOFO_RAISE_ERROR(PoDoFo::ePdfError_InvalidDeviceOperation);
        position_ = offset;
    }
    size_t Tell() const override { return position_; }
    void Flush() override {}

    // Hands the device every byte still held back.
    void Finish() { Send(held_.size()); }

private:
    static constexpr size_t kHeldBack = size_t{1} << 16;

    void Send(size_t count) {
        if (count == 0) return;
        if (device_.write(held_.data(), qint64(count)) != qint64(count))
            PODOFO_RAISE_ERROR(PoDoFo::ePdfError_UnexpectedEOF);
        held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(count));
        sent_ += count;
    }

    QIODevice& device_;
    size_t position_ = 0;
    size_t sent_ = 0;  // bytes handed to the device, which cannot be gone back over
    std::vector<char> held_;
    std::vector<char> printed_;
};

// Page content text: numbers as PDF writes them, never with an exponent.
class ContentText {
public:
    ContentText& operator<<(const char* text) {
        text_ += text;
        return *this;
    }
    ContentText& operator<<(double value) {
        if (!std::isfinite(value)) value = 0;
        char digits[64];
        const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
        char* end = written.ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
        if (end - digits == 2 && digits[0] == '-' && digits[1] == '0') {
            digits[0] = '0';
            end = digits + 1;
        }
        text_.append(digits, end);
        text_ += ' ';
        return *this;
    }
    ContentText& Point(double x, double y) { return *this << x << y; }
    ContentText& Colour(platform::ColorRef color) {
        return *this << platform::RedOf(color) / 255.0 << platform::GreenOf(color) / 255.0
                     << platform::BlueOf(color) / 255.0 << "RG\n";
    }

    bool empty() const { return text_.empty(); }
    // Hands the text to the page and starts afresh, keeping the room taken.
    void MoveTo(PoDoFo::PdfStream& stream) {
        if (!text_.empty()) stream.Append(text_);
        text_.clear();
    }

private:
    std::string text_;
};

// The pen of the walls: black, square ends, mitred corners as Qt draws them.
void WallPen(ContentText& out, double width) {
    out << "0 0 0 RG " << width << "w 2 J 0 j 2 M\n";
}

// The pen of the solution: round corners, flat ends, round for a dot.
void SolutionPen(ContentText& out, platform::ColorRef color, double width, bool dot) {
    out.Colour(color) << width << (dot ? "w 1 J 1 j\n" : "w 0 J 1 j\n");
}

// An arc as Bézier curves of at most a quarter turn each, which stay
// within a few millionths of the radius of the circle.
void AddArc(ContentText& out, const shape::SideDrawing& arc) {
    const int parts = std::max(1, int(std::ceil(std::abs(arc.sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double part = arc.sweep / parts;
    const double handle = 4.0 / 3.0 * std::tan(part / 4) * arc.radius;
    for (int k = 0; k < parts; ++k) {
        const double a0 = arc.start + part * k;
        const double a1 = a0 + part;
        const shape::Point p0 = k == 0 ? arc.from
                                       : shape::Point{arc.centre.x + arc.radius * std::cos(a0),
                                                      arc.centre.y + arc.radius * std::sin(a0)};
        const shape::Point p3 = k + 1 == parts ? arc.to
                                               : shape::Point{arc.centre.x + arc.radius * std::cos(a1),
                                                              arc.centre.y + arc.radius * std::sin(a1)};
        out.Point(p0.x - handle * std::sin(a0), p0.y + handle * std::cos(a0));
        out.Point(p3.x + handle * std::sin(a1), p3.y - handle * std::cos(a1));
        out.Point(p3.x, p3.y) << "c\n";
    }
}

void AddStroke(ContentText& out, const WallStroke& stroke, bool latticeRuns) {
    const shape::SideDrawing& wall = stroke.wall;
    if (latticeRuns) {
        out.Point(wall.from.x, wall.from.y) << "m ";
        out.Point(wall.to.x, wall.to.y) << "l\n";
        return;
    }
    if (!stroke.continues) out.Point(wall.from.x, wall.from.y) << "m\n";
    if (wall.kind == shape::SideDrawing::Kind::Arc) {
        AddArc(out, wall);
    } else {
        out.Point(wall.to.x, wall.to.y) << "l\n";
    }
    if (stroke.closes) out << "h\n";
}

void AddPolyline(ContentText& out, std::span<const shape::Point> points) {
    for (std::size_t k = 0; k < points.size(); ++k) out.Point(points[k].x, points[k].y) << (k == 0 ? "m\n" : "l\n");
    out << "S\n";
}

// Draws a picture of `size` on its page, handed the content text, the
// page's stream and the scale in device pixels a picture unit; `draw`
// moves its text to the stream batch by batch. False when it was stopped.
using PageDrawing = std::function<bool(ContentText&, PoDoFo::PdfStream&, double deviceScale)>;

bool WritePdfPage(QIODevice& device, const QSizeF& size, std::optional<QPageLayout::Orientation> orientation,
                  const PageDrawing& draw) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                       QPageLayout::Millimeter);
    layout.setOrientation(orientation.value_or(LargerOrientation(size, layout)));
    const QRectF page = layout.fullRect(QPageLayout::Point);
    // Both from the page's top-left corner.
    const QRectF fit = CentredFit(size, layout.paintRect(QPageLayout::Point));
    try {
        DeviceOutput output(device);
        PoDoFo::PdfStreamedDocument document(&output, PoDoFo::ePdfVersion_1_4);
        document.GetInfo()->SetTitle(PoDoFo::PdfString("Maze"));
        document.GetInfo()->SetCreator(PoDoFo::PdfString("Halvek"));
        PoDoFo::PdfPage* pdfPage = document.CreatePage(PoDoFo::PdfRect(0, 0, page.width(), page.height()));
        PoDoFo::PdfStream& stream = *pdfPage->GetContents()->GetStream();
        stream.BeginAppend();
        bool drawn = true;
        const double scale = size.width() > 0 && size.height() > 0 ? fit.width() / size.width() : 0;
        if (scale > 0) {
            // Picture units, y down, lines through the pixel centres, on
            // the page's points, y up.
            ContentText out;
            out << scale << "0 0 " << -scale << fit.left() + scale / 2 << page.height() - fit.top() - scale / 2
                << "cm\n";
            try {
                drawn = draw(out, stream, scale * kDevicePixelsPerPoint);
                out.MoveTo(stream);
            } catch (...) {
                // Stopped from within: the file is abandoned, but the
                // document still ends as PoDoFo expects it to.
                try {
                    stream.EndAppend();
                } catch (...) {
                }
                throw;
            }
        }
        stream.EndAppend();
        document.Close();
        output.Finish();
        return drawn;
    } catch (const PoDoFo::PdfError& error) {
        if (error.GetError() == PoDoFo::ePdfError_OutOfMemory) throw std::bad_alloc();
        return false;
    }
}

} // namespace

bool WritePdf(QIODevice& device, const Picture& picture, const DrawProgress& progress,
              std::optional<QPageLayout::Orientation> orientation) {
    return WritePdfPage(device, PictureSize(picture), orientation,
                        [&](ContentText& out, PoDoFo::PdfStream& stream, double deviceScale) {
                            const double wallWidth = FittedWallWidth(picture, deviceScale, kDevicePixelsPerPoint);
                            const auto walls = [&] {
                                WallPen(out, wallWidth);
                                return !picture.walls || picture.walls([&](std::span<const WallStroke> strokes) {
                                    for (const WallStroke& stroke : strokes)
                                        AddStroke(out, stroke, picture.rules.latticeRuns);
                                    out << "S\n";
                                    out.MoveTo(stream);
                                }, progress);
                            };
                            const auto solution = [&](double width) {
                                return !picture.solution || picture.solution([&](std::span<const shape::Point> points) {
                                    SolutionPen(out, picture.solutionColor, width, IsDot(points));
                                    AddPolyline(out, points);
                                    out.MoveTo(stream);
                                }, progress);
                            };
                            if (picture.rules.solutionOnTop)
                                return walls() && solution(std::max(picture.solutionWidth, wallWidth));
                            return solution(picture.solutionWidth) && walls();
                        });
}

} // namespace render
