/*
 * Keeps tiles in a list ordered by use, with a map from key to list position. List iterators stay
 * valid while other entries move or go, so a hit needs just a splice. The list, the map and bytes_
 * must change together, or Trim miscounts.
 */
#include "docview/tile_cache.h"

namespace docview {

namespace {

std::size_t BytesOf(const QImage& image) { return static_cast<std::size_t>(image.sizeInBytes()); }

} // namespace

QImage TileCache::Find(const TileKey& key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return {};
    order_.splice(order_.begin(), order_, found->second);
    return found->second->image;
}

void TileCache::Insert(const TileKey& key, const QImage& image) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        bytes_ -= BytesOf(found->second->image);
        order_.erase(found->second);
        byKey_.erase(found);
    }
    // Checked after the old tile is gone, so an oversized replacement leaves nothing stale under
    // the key.
    if (BytesOf(image) > budget_) return;
    order_.push_front({key, image});
    byKey_[key] = order_.begin();
    bytes_ += BytesOf(image);
    Trim();
}

void TileCache::SetBudget(std::size_t budget) {
    budget_ = budget;
    Trim();
}

void TileCache::Clear() {
    order_.clear();
    byKey_.clear();
    bytes_ = 0;
}

void TileCache::ForEach(const std::function<void(const TileKey&, const QImage&)>& visit) const {
    for (const Entry& entry : order_) visit(entry.key, entry.image);
}

void TileCache::Trim() {
    while (bytes_ > budget_ && !order_.empty()) {
        bytes_ -= BytesOf(order_.back().image);
        // The map entry goes first, as its key is read from the list's last entry.
        byKey_.erase(order_.back().key);
        order_.pop_back();
    }
}

} // namespace docview
