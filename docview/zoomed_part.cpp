#include "docview/zoomed_part.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace docview {

namespace {

// How many index bytes one band of the picture may take: enough rows that
// the producer's work per call pays, few enough to stay small beside a tile.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// Three colour levels packed in 21-bit fields of one integer: sums of up
// to kMostPacked levels of 255 fit each field.
constexpr std::uint64_t kField = (std::uint64_t{1} << 21) - 1;
constexpr std::int32_t kMostPacked = static_cast<std::int32_t>(kField / 255);

// The colour of every index byte, opaque; indices past the picture's
// colours show black rather than reading beyond them.
std::array<QRgb, 256> OpaqueColors(std::span<const platform::Pixel> colors) {
    std::array<QRgb, 256> opaque;
    opaque.fill(0xFF000000u);
    for (std::size_t i = 0; i < colors.size() && i < opaque.size(); ++i) opaque[i] = 0xFF000000u | colors[i];
    return opaque;
}

// Rows of a band of `columns` index bytes each.
std::int32_t BandRows(std::int32_t columns, std::int32_t rows) {
    const auto fit = static_cast<std::int64_t>(kBandBytes / static_cast<std::size_t>(std::max(columns, 1)));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(fit, 1, rows));
}

// Calls `row(y, indices)` for each picture row top .. top + count − 1 of
// columns left .. left + columns − 1, made a band at a time. False when
// `keepGoing` said to stop.
template <class Row>
bool ForEachPictureRow(const platform::BandSource& picture, std::int32_t top, std::int32_t count, std::int32_t left,
                       std::int32_t columns, const std::function<bool()>& keepGoing, Row&& row) {
    const std::int32_t bandRows = BandRows(columns, count);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(bandRows) * static_cast<std::size_t>(columns));
    for (std::int32_t first = 0; first < count; first += bandRows) {
        if (keepGoing && !keepGoing()) return false;
        const std::int32_t rows = std::min(bandRows, count - first);
        picture.ProduceColumns(top + first, rows, left, columns, band.data(), static_cast<std::size_t>(columns));
        for (std::int32_t k = 0; k < rows; ++k) row(top + first + k, band.data() + std::size_t(k) * std::size_t(columns));
    }
    return true;
}

// The picture pixel under the centre of view pixel `v`, at a zoom of 1 or more.
std::int32_t SourceOf(std::int64_t v, double zoom, std::int32_t limit) {
    const auto source = static_cast<std::int64_t>(std::floor((double(v) + 0.5) / zoom));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(source, 0, limit - 1));
}

QImage Enlarge(const platform::BandSource& picture, double zoom, const QRect& part, QImage image,
               const std::function<bool()>& keepGoing) {
    const std::array<QRgb, 256> colors = OpaqueColors(picture.colors());
    std::vector<std::int32_t> across(static_cast<std::size_t>(part.width()));
    for (int x = 0; x < part.width(); ++x) across[std::size_t(x)] = SourceOf(part.left() + x, zoom, picture.width());
    const std::int32_t left = across.front(), columns = across.back() - left + 1;
    const std::int32_t top = SourceOf(part.top(), zoom, picture.height());
    const std::int32_t bottom = SourceOf(part.bottom(), zoom, picture.height());
    int y = 0;
    const bool whole = ForEachPictureRow(picture, top, bottom - top + 1, left, columns, keepGoing,
                                         [&](std::int32_t row, const std::uint8_t* indices) {
        for (; y < part.height() && SourceOf(part.top() + y, zoom, picture.height()) == row; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (std::size_t x = 0; x < across.size(); ++x) out[x] = colors[indices[across[x] - left]];
        }
    });
    return whole ? image : QImage();
}

// The picture pixels view pixel `v` covers below a zoom of 1: first .. last,
// the first and the last covered only by their weights (a share of the
// pixel), those between wholly; total is the sum of all the weights.
struct Cover {
    std::int32_t first;
    std::int32_t last;
    double firstWeight;
    double lastWeight;
    double total;

    double WeightOf(std::int32_t p) const { return p == first ? firstWeight : p == last ? lastWeight : 1.0; }
};

Cover CoverOf(std::int64_t v, double zoom, std::int32_t limit) {
    const double low = double(v) / zoom, high = std::min(double(v + 1) / zoom, double(limit));
    Cover cover{};
    cover.first = static_cast<std::int32_t>(std::clamp<double>(std::floor(low), 0, limit - 1));
    cover.last = static_cast<std::int32_t>(std::clamp<double>(std::ceil(high) - 1, cover.first, limit - 1));
    if (high <= low) return {cover.first, cover.first, 1.0, 1.0, 1.0};  // rounding put it past the edge
    cover.firstWeight = std::min(double(cover.first) + 1, high) - low;
    cover.lastWeight = cover.last > cover.first ? high - double(cover.last) : cover.firstWeight;
    cover.total = high - low;
    return cover;
}

std::vector<Cover> CoversOf(int from, int count, double zoom, std::int32_t limit) {
    std::vector<Cover> covers(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) covers[std::size_t(k)] = CoverOf(std::int64_t{from} + k, zoom, limit);
    return covers;
}

// Each index's colour levels, as three numbers and packed in one integer.
struct Levels {
    std::array<std::array<double, 3>, 256> exact{};
    std::array<std::uint64_t, 256> packed{};
};

Levels LevelsOf(std::span<const platform::Pixel> colors) {
    Levels levels;
    for (std::size_t i = 0; i < colors.size() && i < levels.packed.size(); ++i) {
        const std::uint64_t r = (colors[i] >> 16) & 0xFF, g = (colors[i] >> 8) & 0xFF, b = colors[i] & 0xFF;
        levels.exact[i] = {double(r), double(g), double(b)};
        levels.packed[i] = (r << 42) | (g << 21) | b;
    }
    return levels;
}

// The weighted sums of one picture row's levels under each view column,
// three to a column, into `sums`; `indices` begins at column `left`.
void SumAcross(const std::uint8_t* indices, std::int32_t left, const std::vector<Cover>& across,
               const Levels& levels, std::vector<double>& sums) {
    for (std::size_t x = 0; x < across.size(); ++x) {
        const Cover& cover = across[x];
        double r = 0, g = 0, b = 0;
        // The whole pixels between the ends, packed while the count leaves
        // no field overflowing.
        for (std::int32_t from = cover.first + 1; from < cover.last; from += kMostPacked) {
            const std::int32_t to = std::min(cover.last, from + kMostPacked);
            std::uint64_t packed = 0;
            for (std::int32_t p = from; p < to; ++p) packed += levels.packed[indices[p - left]];
            r += double(packed >> 42), g += double((packed >> 21) & kField), b += double(packed & kField);
        }
        const auto addPart = [&](std::int32_t p, double weight) {
            const std::array<double, 3>& level = levels.exact[indices[p - left]];
            r += weight * level[0], g += weight * level[1], b += weight * level[2];
        };
        addPart(cover.first, cover.firstWeight);
        if (cover.last > cover.first) addPart(cover.last, cover.lastWeight);
        sums[3 * x] = r, sums[3 * x + 1] = g, sums[3 * x + 2] = b;
    }
}

// The image's pixels: each view pixel's sums over the area it covers.
void WriteMeans(const std::vector<double>& sums, const std::vector<Cover>& across, const std::vector<Cover>& down,
                QImage& image) {
    const std::size_t width = across.size();
    for (std::size_t v = 0; v < down.size(); ++v) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(v)));
        const double* from = sums.data() + v * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            const double area = across[x].total * down[v].total;
            const auto level = [&](std::size_t k) {
                return static_cast<int>(std::clamp(from[3 * x + k] / area + 0.5, 0.0, 255.0));
            };
            out[x] = qRgb(level(0), level(1), level(2));
        }
    }
}

// The edges of view pixels from .. from + count − 1 in picture pixels,
// the last no further than the picture's edge; empty when rounding leaves
// a view pixel with no width, which the pixels then reduce.
std::vector<double> EdgesOf(int from, int count, double zoom, std::int32_t limit) {
    std::vector<double> edges(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) edges[std::size_t(k)] = std::min(double(std::int64_t{from} + k) / zoom, double(limit));
    for (int k = 0; k < count; ++k)
        if (!(edges[std::size_t(k)] < edges[std::size_t(k) + 1])) return {};
    return edges;
}

// The means from the areas of each colour under each view pixel, where the
// picture can tell them without making its pixels.
bool ReduceFromAreas(const platform::BandSource& picture, double zoom, const QRect& part, const Levels& levels,
                     QImage& image) {
    const std::vector<double> xs = EdgesOf(part.left(), part.width(), zoom, picture.width());
    const std::vector<double> ys = EdgesOf(part.top(), part.height(), zoom, picture.height());
    if (xs.empty() || ys.empty()) return false;
    const std::size_t colours = picture.colors().size(), levelled = std::min(colours, levels.exact.size());
    if (colours == 0) return false;
    std::vector<double> areas(std::size_t(part.width()) * std::size_t(part.height()) * colours);
    if (!picture.AreasOf(xs, ys, areas)) return false;
    const double* area = areas.data();
    for (int y = 0; y < part.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x, area += colours) {
            std::array<double, 3> sum{};
            for (std::size_t i = 0; i < levelled; ++i)
                for (std::size_t k = 0; k < 3; ++k) sum[k] += area[i] * levels.exact[i][k];
            const double total = (xs[std::size_t(x) + 1] - xs[std::size_t(x)]) * (ys[std::size_t(y) + 1] - ys[std::size_t(y)]);
            const auto level = [&](std::size_t k) { return static_cast<int>(std::clamp(sum[k] / total + 0.5, 0.0, 255.0)); };
            out[x] = qRgb(level(0), level(1), level(2));
        }
    }
    return true;
}

QImage Reduce(const platform::BandSource& picture, double zoom, const QRect& part, QImage image,
              const std::function<bool()>& keepGoing) {
    const Levels levels = LevelsOf(picture.colors());
    if (ReduceFromAreas(picture, zoom, part, levels, image)) return image;
    const std::vector<Cover> across = CoversOf(part.left(), part.width(), zoom, picture.width());
    const std::vector<Cover> down = CoversOf(part.top(), part.height(), zoom, picture.height());
    const std::int32_t left = across.front().first, columns = across.back().last - left + 1;
    const std::int32_t top = down.front().first, rows = down.back().last - top + 1;
    const std::size_t rowValues = across.size() * 3;
    std::vector<double> sums(rowValues * down.size());
    std::vector<double> rowSums(rowValues);
    std::size_t y = 0;
    const bool whole = ForEachPictureRow(picture, top, rows, left, columns, keepGoing,
                                         [&](std::int32_t row, const std::uint8_t* indices) {
        SumAcross(indices, left, across, levels, rowSums);
        // A picture row adds to every view row that covers a share of it.
        while (y < down.size() && down[y].last < row) ++y;
        for (std::size_t v = y; v < down.size() && down[v].first <= row; ++v) {
            const double weight = down[v].WeightOf(row);
            double* into = sums.data() + v * rowValues;
            for (std::size_t k = 0; k < rowValues; ++k) into[k] += weight * rowSums[k];
        }
    });
    if (!whole) return {};
    WriteMeans(sums, across, down, image);
    return image;
}

} // namespace

QSize ZoomedSizeOf(QSize picture, double zoom) {
    if (picture.isEmpty() || !(zoom > 0)) return {};
    const auto side = [zoom](int length) {
        return static_cast<int>(std::clamp(std::ceil(double(length) * zoom), 1.0, double(INT32_MAX)));
    };
    return {side(picture.width()), side(picture.height())};
}

QImage MakeZoomedPart(const platform::BandSource& picture, double zoom, const QRect& part,
                      const std::function<bool()>& keepGoing) {
    const QSize zoomed = ZoomedSizeOf(QSize(picture.width(), picture.height()), zoom);
    if (zoomed.isEmpty() || part.isEmpty() || !QRect(QPoint(), zoomed).contains(part)) return {};
    try {
        QImage image(part.size(), QImage::Format_RGB32);
        if (image.isNull()) return {};
        return zoom >= 1 ? Enlarge(picture, zoom, part, std::move(image), keepGoing)
                         : Reduce(picture, zoom, part, std::move(image), keepGoing);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace docview
