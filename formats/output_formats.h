#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The kinds of file Halvek writes, in one table: the names the command line
// takes, the extensions that ask for each, how each is written, and how the
// window's export dialog offers it.
namespace formats {

// A kind of file, each written its own way.
enum class Format { Bitmap, Png, Svg, Pdf, Json, Text };

// What a file of a kind holds: the picture's pixels, the picture as lines,
// or the maze as data.
enum class Family { Raster, Vector, Data };

struct FormatInfo {
    Format format;
    Family family;
    std::string_view name;  // as --format takes it
    // In lower case. A file name ending in any of them, in any case, asks
    // for the format; a name without one is given the first.
    std::span<const std::string_view> extensions;
    std::string_view document;  // what English messages call a file of it
    // The export dialog's file types, the picture plain and with its
    // solution: Chinese texts of the window, translated as its other texts
    // are (res::texts::Text). Null for the kinds the window does not export.
    const char* filter;
    const char* filterWithSolution;
};

namespace detail {
inline constexpr std::string_view kBmp[] = {"bmp"};
inline constexpr std::string_view kPng[] = {"png"};
inline constexpr std::string_view kSvg[] = {"svg"};
inline constexpr std::string_view kPdf[] = {"pdf"};
inline constexpr std::string_view kJson[] = {"json"};
inline constexpr std::string_view kTxt[] = {"txt"};
} // namespace detail

// In the order of Format, which is the order lists of them show.
inline constexpr FormatInfo kOutputFormats[] = {
    {Format::Bitmap, Family::Raster, "bmp", detail::kBmp, "bitmap file", nullptr, nullptr},
    {Format::Png, Family::Raster, "png", detail::kPng, "PNG file", "PNG 图像(*.png)", "PNG 图像，含解答(*.png)"},
    {Format::Svg, Family::Vector, "svg", detail::kSvg, "SVG document", "SVG 矢量图(*.svg)",
     "SVG 矢量图，含解答(*.svg)"},
    {Format::Pdf, Family::Vector, "pdf", detail::kPdf, "PDF document", "PDF 文档(*.pdf)", "PDF 文档，含解答(*.pdf)"},
    {Format::Json, Family::Data, "json", detail::kJson, "data file", nullptr, nullptr},
    {Format::Text, Family::Data, "txt", detail::kTxt, "data file", nullptr, nullptr},
};

constexpr const FormatInfo& InfoOf(Format format) { return kOutputFormats[static_cast<std::size_t>(format)]; }

static_assert([] {
    for (std::size_t k = 0; k < std::size(kOutputFormats); ++k)
        if (static_cast<std::size_t>(kOutputFormats[k].format) != k) return false;
    return true;
}(), "kOutputFormats lists the formats in the order of Format");

// The row --format `name` asks for; null when none.
const FormatInfo* FormatNamed(std::string_view name);

// The row whose extensions hold `extension`, in any case; null when none.
const FormatInfo* FormatWithExtension(std::string_view extension);

// The row a file name asks for by its extension (after the last dot of its
// last part); null when it has none or another.
const FormatInfo* FormatOfPath(std::string_view path);

// The names as a sentence lists them: "bmp, png, ... or txt".
std::string NamesInWords();

} // namespace formats
