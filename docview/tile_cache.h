#pragma once

#include <QImage>
#include <QRect>
#include <compare>
#include <cstddef>
#include <functional>
#include <list>
#include <map>

namespace docview {

// One tile of the zoomed picture: column `column` and row `row` of the grid
// of kTileSide-pixel squares over the picture shown at `zoom`.
struct TileKey {
    double zoom = 1;
    int column = 0;
    int row = 0;

    friend auto operator<=>(const TileKey&, const TileKey&) = default;
};

inline constexpr int kTileSide = 256;
// The bytes of a whole tile, as RGB32.
inline constexpr std::size_t kTileBytes = std::size_t{kTileSide} * kTileSide * 4;

// The tile's square in view pixels of its zoom, before cutting to the
// zoomed picture's edge.
inline QRect TileRect(const TileKey& key) {
    return {key.column * kTileSide, key.row * kTileSide, kTileSide, kTileSide};
}

// Made tiles, kept while their bytes stay within a budget: adding one
// drops the least recently used until they fit. Not thread-safe: its owner
// locks.
class TileCache {
public:
    explicit TileCache(std::size_t budget) : budget_(budget) {}

    // The tile, now the most recently used; a null image when not kept.
    QImage Find(const TileKey& key);
    bool Contains(const TileKey& key) const { return byKey_.count(key) != 0; }
    // Keeps `image` for `key` (replacing any), then drops the least recently
    // used tiles until the rest fit the budget. A tile bigger than the whole
    // budget is not kept.
    void Insert(const TileKey& key, const QImage& image);
    // A new budget, dropping tiles as Insert does.
    void SetBudget(std::size_t budget);
    void Clear();

    std::size_t Budget() const { return budget_; }
    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return order_.size(); }
    // Each kept tile, not changing their order of use.
    void ForEach(const std::function<void(const TileKey&, const QImage&)>& visit) const;

private:
    struct Entry {
        TileKey key;
        QImage image;
    };
    void Trim();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::map<TileKey, std::list<Entry>::iterator> byKey_;
};

} // namespace docview
