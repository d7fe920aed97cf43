/*
 * Checks how the tile cache counts bytes and chooses what to drop, with images whose sizes are
 * known beforehand. Each test fills a small cache, then reads what is left through Kept and the
 * totals through Count and Bytes. Find matters to the order, since it makes a tile the most
 * recent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "docview/tile_cache.h"

namespace {

using docview::TileCache;
using docview::TileKey;

// A tile of w × h pixels, 4 bytes each, filled with `value` so it can be told apart.
QImage Tile(int w, int h, QRgb value = 0xFF102030) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(value);
    return image;
}

// ForEach's order is kept as it comes, and the tests expect the most recently used first.
std::vector<TileKey> Kept(const TileCache& cache) {
    std::vector<TileKey> keys;
    cache.ForEach([&](const TileKey& key, const QImage&) { keys.push_back(key); });
    return keys;
}

TEST(TileCache, DropsTheLeastRecentlyUsedToStayWithinBudget) {
    TileCache cache(3 * 400);  // three tiles of 10 × 10
    const TileKey a{1, 0, 0}, b{1, 1, 0}, c{1, 2, 0}, d{0.5, 0, 0};
    cache.Insert(a, Tile(10, 10));
    cache.Insert(b, Tile(10, 10));
    cache.Insert(c, Tile(10, 10));
    EXPECT_FALSE(cache.Find(a).isNull());  // a is now the most recent; b the least
    // The cache is full at 3 × 400 = 1200 bytes, so d needs b's 400.
    cache.Insert(d, Tile(10, 10));
    EXPECT_EQ(Kept(cache), (std::vector<TileKey>{d, a, c}));
    EXPECT_EQ(cache.Bytes(), 1200u);
    EXPECT_TRUE(cache.Find(b).isNull());
    EXPECT_FALSE(cache.Contains(b));
}

TEST(TileCache, ReplacingATileCountsOnlyTheNewOne) {
    TileCache cache(1000);
    const TileKey key{2, 3, 4};
    cache.Insert(key, Tile(10, 10, 0xFF000000));
    // 5 × 10 × 4 = 200 bytes; the replaced tile's 400 must be taken off.
    cache.Insert(key, Tile(5, 10, 0xFFFFFFFF));
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 200u);
    EXPECT_EQ(cache.Find(key).pixel(0, 0), 0xFFFFFFFFu);
}

TEST(TileCache, KeepsNoTileBiggerThanTheBudgetAndTrimsToANewOne) {
    TileCache cache(1000);
    cache.Insert({1, 0, 0}, Tile(20, 20));  // 1600 bytes
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
    cache.Insert({1, 0, 0}, Tile(10, 10));
    cache.Insert({1, 0, 1}, Tile(10, 10));
    // 800 bytes are held, so the older tile goes at once, without waiting for an insert.
    cache.SetBudget(500);
    EXPECT_EQ(Kept(cache), (std::vector<TileKey>{{1, 0, 1}}));
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_TRUE(Kept(cache).empty());
}

} // namespace
