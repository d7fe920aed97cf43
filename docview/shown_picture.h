#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/raster/band_source.h"

namespace docview {

// A picture the view shows, made a band at a time by `Bands` from a maze
// that `owner` keeps alive for as long as the picture is used, so that the
// view's tiles can be made on another thread while the view goes on to
// another maze.
template <class Bands>
class ShownPicture : public platform::ForwardingBandSource {
public:
    // `makeBands` gives the bands, or nothing when memory for them cannot
    // be had.
    template <class MakeBands>
    ShownPicture(std::shared_ptr<const void> owner, MakeBands makeBands)
        : owner_(std::move(owner)), bands_(makeBands()) {}
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    bool made() const { return bands_.has_value(); }

protected:
    const platform::BandSource& inner() const override { return *bands_; }

private:
    std::shared_ptr<const void> owner_;
    std::optional<Bands> bands_;
};

// The picture of the bands `makeBands` gives, sharing `owner`; null when
// they could not be made.
template <class Bands, class MakeBands>
std::shared_ptr<const platform::BandSource> SharedPicture(std::shared_ptr<const void> owner, MakeBands makeBands) {
    auto picture = std::make_shared<ShownPicture<Bands>>(std::move(owner), std::move(makeBands));
    if (!picture->made()) return nullptr;
    return picture;
}

} // namespace docview
