#include "docview/maze_canvas.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "docview/tile_cache.h"
#include "docview/zoomed_part.h"

namespace docview {

namespace {

// Workers that make tiles: two where that leaves the window a core of its
// own, else one.
unsigned WorkerCount() { return std::thread::hardware_concurrency() > 2 ? 2 : 1; }

QRect ZoomedRect(QSize picture, double zoom) { return {QPoint(), ZoomedSizeOf(picture, zoom)}; }

QSize SizeOf(const platform::BandSource& picture) { return {picture.width(), picture.height()}; }

// Calls `visit` with each tile of the picture shown at `zoom` that meets
// `shown` and the part of the zoomed picture it holds.
template <class Visit>
void ForEachTile(const QRect& shown, QSize picture, double zoom, Visit&& visit) {
    if (shown.isEmpty()) return;
    for (int row = shown.top() / kTileSide; row <= shown.bottom() / kTileSide; ++row) {
        for (int column = shown.left() / kTileSide; column <= shown.right() / kTileSide; ++column) {
            const TileKey key{zoom, column, row};
            visit(key, TileRect(key) & ZoomedRect(picture, zoom));
        }
    }
}

// The zoom that fits the whole picture into `size`, proportions kept.
double OverviewZoom(QSize picture, QSize size) {
    return std::min({double(size.width()) / picture.width(), double(size.height()) / picture.height(), kMaxZoom});
}

// A made image standing in for a missing tile: where it lies in the view's
// zoomed picture, and how far its zoom is from the view's.
struct Stand {
    QRectF at;
    QImage image;
    double distance;
};

// What one frame shows: the tiles made, and where they are missing the
// stand-ins, coarsest first.
struct Frame {
    std::vector<std::pair<QRect, QImage>> ready;
    QRegion missing;
    std::vector<Stand> stands;
};

} // namespace

struct MazeCanvas::State {
    explicit State(MazeCanvas& owner) : owner(owner) {}

    void Start() {
        for (unsigned k = 0; k < WorkerCount(); ++k) workers.emplace_back([this] { Work(); });
    }
    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
    }

    void Work();
    Frame TakeFrame(const QRect& shown);
    void AskFor(std::vector<TileKey> lacking, const QRect& shown, std::size_t ready);
    std::vector<Stand> StandIns(const QRegion& missing) const;
    void MakeTile(std::unique_lock<std::mutex>& lock);
    void MakeOverview(std::unique_lock<std::mutex>& lock);
    bool OverviewDue() const {
        return picture && !overviewAsked.isEmpty() && overviewAsked != overviewFor && overviewMaking.isEmpty();
    }
    // Tells the window, once for any number of tiles made before it looks.
    void Notify() {
        if (notifyQueued.exchange(true)) return;
        QMetaObject::invokeMethod(
            &owner,
            [this] {
                notifyQueued = false;
                if (owner.onTilesReady) owner.onTilesReady();
            },
            Qt::QueuedConnection);
    }

    MazeCanvas& owner;
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;

    // Written on the window's thread under the lock, read by workers under it.
    std::shared_ptr<const platform::BandSource> picture;
    OverviewMarks overviewMarks;
    QSize pictureSize;
    std::uint64_t generation = 0;
    double zoom = 1;

    TileCache cache{kCacheBytes};
    std::deque<TileKey> wanted;  // those the last frame lacked, nearest its middle first
    std::set<TileKey> making;
    QSize overviewAsked;
    QSize overviewMaking;
    QSize overviewFor;  // the size the overview was made for
    QImage overview;
    std::atomic<bool> notifyQueued{false};
};

void MazeCanvas::State::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || (picture && !wanted.empty()) || OverviewDue(); });
        if (stopping) return;
        if (!wanted.empty()) MakeTile(lock);
        else MakeOverview(lock);
    }
}

Frame MazeCanvas::State::TakeFrame(const QRect& shown) {
    Frame frame;
    std::vector<TileKey> lacking;
    {
        const std::lock_guard lock(mutex);
        ForEachTile(shown, pictureSize, zoom, [&](const TileKey& key, const QRect& rect) {
            if (QImage tile = cache.Find(key); !tile.isNull()) {
                frame.ready.emplace_back(rect, std::move(tile));
                return;
            }
            frame.missing += rect & shown;
            if (making.count(key) == 0) lacking.push_back(key);
        });
        AskFor(lacking, shown, frame.ready.size());
        if (!frame.missing.isEmpty()) frame.stands = StandIns(frame.missing);
    }
    if (!lacking.empty()) wake.notify_all();
    return frame;
}

// The tiles asked for replace those asked for before, nearest the middle
// first. A view wider than the cache holds gets the tiles nearest its middle
// made, and stand-ins beyond: asking for all would have each new tile push
// out another one in view, and the work would never end.
void MazeCanvas::State::AskFor(std::vector<TileKey> lacking, const QRect& shown, std::size_t ready) {
    const QPointF middle = QRectF(shown).center();
    std::stable_sort(lacking.begin(), lacking.end(), [&](const TileKey& a, const TileKey& b) {
        const QPointF da = QRectF(TileRect(a)).center() - middle, db = QRectF(TileRect(b)).center() - middle;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
    });
    const std::size_t room = cache.Budget() / kTileBytes, held = ready + making.size();
    if (held + lacking.size() > room) lacking.resize(room - std::min(room, held));
    wanted.assign(lacking.begin(), lacking.end());
}

// The overview and the tiles of other zooms that reach the missing part,
// scaled to this zoom, the nearest zoom last so it is drawn over the others.
std::vector<Stand> MazeCanvas::State::StandIns(const QRegion& missing) const {
    std::vector<Stand> stands;
    const QRect bounds = missing.boundingRect();
    const auto standIn = [&](double madeAt, const QRect& rect, const QImage& image) {
        const double scale = zoom / madeAt;
        const QRectF target(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale);
        if (target.intersects(bounds)) stands.push_back({target, image, std::abs(std::log(scale))});
    };
    if (!overview.isNull()) standIn(OverviewZoom(pictureSize, overviewFor), overview.rect(), overview);
    cache.ForEach([&](const TileKey& key, const QImage& image) {
        if (key.zoom != zoom) standIn(key.zoom, TileRect(key) & ZoomedRect(pictureSize, key.zoom), image);
    });
    std::stable_sort(stands.begin(), stands.end(), [](const Stand& a, const Stand& b) { return a.distance > b.distance; });
    return stands;
}

void MazeCanvas::State::MakeTile(std::unique_lock<std::mutex>& lock) {
    const TileKey key = wanted.front();
    wanted.pop_front();
    making.insert(key);
    const std::shared_ptr<const platform::BandSource> source = picture;
    const std::uint64_t made = generation;
    const QRect part = TileRect(key) & ZoomedRect(pictureSize, key.zoom);
    lock.unlock();
    // A tile of another picture or zoom is given up between bands.
    const QImage tile = MakeZoomedPart(*source, key.zoom, part, [&] {
        const std::lock_guard check(mutex);
        return !stopping && generation == made && zoom == key.zoom;
    });
    lock.lock();
    making.erase(key);
    if (tile.isNull() || generation != made) return;
    cache.Insert(key, tile);
    Notify();
}

void MazeCanvas::State::MakeOverview(std::unique_lock<std::mutex>& lock) {
    const QSize size = overviewAsked;
    overviewMaking = size;
    const std::shared_ptr<const platform::BandSource> source = picture;
    const OverviewMarks marks = overviewMarks;
    const std::uint64_t made = generation;
    const double overviewZoom = OverviewZoom(pictureSize, size);
    const QRect part = ZoomedRect(pictureSize, overviewZoom) & QRect(QPoint(), size);
    lock.unlock();
    QImage image = MakeZoomedPart(*source, overviewZoom, part, [&] {
        const std::lock_guard check(mutex);
        return !stopping && generation == made && overviewAsked == size;
    });
    if (!image.isNull() && marks) {
        QPainter painter(&image);
        marks(painter, overviewZoom);
    }
    lock.lock();
    overviewMaking = {};
    wake.notify_all();  // another size may have been asked meanwhile
    if (image.isNull() || generation != made) return;
    overview = image;
    overviewFor = size;
    cache.SetBudget(kCacheBytes - std::min(kCacheBytes, static_cast<std::size_t>(image.sizeInBytes())));
    Notify();
}

MazeCanvas::MazeCanvas(QObject* parent) : QObject(parent), state_(std::make_unique<State>(*this)) { state_->Start(); }

MazeCanvas::~MazeCanvas() { state_->Stop(); }

void MazeCanvas::SetPicture(std::shared_ptr<const platform::BandSource> picture, OverviewMarks marks) {
    State& s = *state_;
    const std::lock_guard lock(s.mutex);
    s.picture = std::move(picture);
    s.overviewMarks = std::move(marks);
    s.pictureSize = s.picture ? SizeOf(*s.picture) : QSize();
    ++s.generation;
    s.cache.Clear();
    s.cache.SetBudget(kCacheBytes);
    s.wanted.clear();
    s.overviewAsked = s.overviewFor = {};
    s.overview = {};
}

bool MazeCanvas::HasPicture() const { return state_->picture != nullptr; }

QSize MazeCanvas::PictureSize() const { return state_->pictureSize; }

void MazeCanvas::SetZoom(double zoom) {
    if (!(zoom > 0)) return;
    State& s = *state_;
    const std::lock_guard lock(s.mutex);
    s.zoom = std::min(zoom, kMaxZoom);
    s.wanted.clear();
}

double MazeCanvas::Zoom() const { return state_->zoom; }

QSize MazeCanvas::ZoomedSize() const { return ZoomedSizeOf(state_->pictureSize, state_->zoom); }

QPointF MazeCanvas::ToZoomed(QPointF picture) const { return picture * state_->zoom; }

QPointF MazeCanvas::ToPicture(QPointF zoomed) const { return zoomed / state_->zoom; }

void MazeCanvas::Paint(QPainter& painter, const QRect& area, const QPoint& at) {
    State& s = *state_;
    const QRect shown = area & ZoomedRect(s.pictureSize, s.zoom);
    if (!s.picture || shown.isEmpty()) return;
    const Frame frame = s.TakeFrame(shown);
    const QPoint shift = at - area.topLeft();
    painter.save();
    if (!frame.missing.isEmpty()) {
        const std::span<const platform::Pixel> colors = s.picture->colors();
        const QColor background = colors.empty() ? QColor(Qt::white) : QColor::fromRgb(colors[0]);
        for (const QRect& rect : frame.missing) painter.fillRect(rect.translated(shift), background);
        painter.setClipRegion(frame.missing.translated(shift), Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const Stand& stand : frame.stands)
            painter.drawImage(stand.at.translated(shift), stand.image, QRectF(stand.image.rect()));
        painter.restore();
        painter.save();
    }
    for (const auto& [rect, tile] : frame.ready) {
        const QRect part = rect & shown;
        painter.drawImage(part.topLeft() + shift, tile, part.translated(-rect.topLeft()));
    }
    painter.restore();
}

bool MazeCanvas::HasTiles(const QRect& area) const {
    State& s = *state_;
    const std::lock_guard lock(s.mutex);
    bool all = true;
    ForEachTile(area & ZoomedRect(s.pictureSize, s.zoom), s.pictureSize, s.zoom,
                [&](const TileKey& key, const QRect&) { all = all && s.cache.Contains(key); });
    return all;
}

std::size_t MazeCanvas::CachedBytes() const {
    State& s = *state_;
    const std::lock_guard lock(s.mutex);
    return s.cache.Bytes() + static_cast<std::size_t>(s.overview.sizeInBytes());
}

QImage MazeCanvas::Overview(QSize size) {
    State& s = *state_;
    if (!s.picture || size.isEmpty()) return {};
    const std::lock_guard lock(s.mutex);
    if (s.overviewFor == size) return s.overview;
    if (s.overviewAsked != size) {
        s.overviewAsked = size;
        s.wake.notify_all();
    }
    return {};
}

} // namespace docview
