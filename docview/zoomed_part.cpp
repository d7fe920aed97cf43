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

QRgb Opaque(platform::Pixel pixel) { return 0xFF000000u | pixel; }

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
    const std::span<const platform::Pixel> colors = picture.colors();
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
            for (std::size_t x = 0; x < across.size(); ++x) out[x] = Opaque(colors[indices[across[x] - left]]);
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

QImage Reduce(const platform::BandSource& picture, double zoom, const QRect& part, QImage image,
              const std::function<bool()>& keepGoing) {
    const std::span<const platform::Pixel> colors = picture.colors();
    std::vector<std::array<double, 3>> levels(256, std::array<double, 3>{});
    for (std::size_t i = 0; i < colors.size() && i < levels.size(); ++i)
        levels[i] = {double((colors[i] >> 16) & 0xFF), double((colors[i] >> 8) & 0xFF), double(colors[i] & 0xFF)};
    std::array<std::uint64_t, 256> packedLevels{};
    for (std::size_t i = 0; i < colors.size() && i < packedLevels.size(); ++i)
        packedLevels[i] = (std::uint64_t((colors[i] >> 16) & 0xFF) << 42) |
                          (std::uint64_t((colors[i] >> 8) & 0xFF) << 21) | (colors[i] & 0xFF);
    const std::vector<Cover> across = CoversOf(part.left(), part.width(), zoom, picture.width());
    const std::vector<Cover> down = CoversOf(part.top(), part.height(), zoom, picture.height());
    const std::int32_t left = across.front().first, columns = across.back().last - left + 1;
    const std::int32_t top = down.front().first, rows = down.back().last - top + 1;
    const auto width = static_cast<std::size_t>(part.width());
    std::vector<double> sums(width * 3 * static_cast<std::size_t>(part.height()));
    std::vector<double> rowSums(width * 3);
    std::size_t y = 0;
    const bool whole = ForEachPictureRow(picture, top, rows, left, columns, keepGoing,
                                         [&](std::int32_t row, const std::uint8_t* indices) {
        for (std::size_t x = 0; x < width; ++x) {
            const Cover& cover = across[x];
            double r = 0, g = 0, b = 0;
            // The whole pixels between the ends, summed as three levels packed
            // in one integer while the count leaves no field overflowing.
            for (std::int32_t from = cover.first + 1; from < cover.last; from += kMostPacked) {
                const std::int32_t to = std::min(cover.last, from + kMostPacked);
                std::uint64_t packed = 0;
                for (std::int32_t p = from; p < to; ++p) packed += packedLevels[indices[p - left]];
                r += double(packed >> 42), g += double((packed >> 21) & kField), b += double(packed & kField);
            }
            const auto addPart = [&](std::int32_t p, double weight) {
                const std::array<double, 3>& level = levels[indices[p - left]];
                r += weight * level[0], g += weight * level[1], b += weight * level[2];
            };
            addPart(cover.first, cover.firstWeight);
            if (cover.last > cover.first) addPart(cover.last, cover.lastWeight);
            rowSums[3 * x] = r, rowSums[3 * x + 1] = g, rowSums[3 * x + 2] = b;
        }
        while (y < down.size() && down[y].last < row) ++y;
        for (std::size_t v = y; v < down.size() && down[v].first <= row; ++v) {
            const double weight = down[v].WeightOf(row);
            double* into = sums.data() + v * width * 3;
            for (std::size_t k = 0; k < width * 3; ++k) into[k] += weight * rowSums[k];
        }
    });
    if (!whole) return {};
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
