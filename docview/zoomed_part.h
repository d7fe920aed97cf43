#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "platform/raster/band_source.h"

namespace docview {

// Part `part` of `picture` shown at `zoom` (view pixels from the zoomed
// picture's top-left corner, whose size is the picture's times the zoom
// rounded up), as an RGB32 image of part's size. From a zoom of 1 up each
// view pixel is the picture pixel under its centre; below 1 it is the
// average of the picture pixels it covers, each weighted by how much of it
// is covered. The picture is read a band at a time and only the columns the
// part needs, so memory stays near the part's size whatever the zoom.
// Returns a null image when `keepGoing` says to stop (asked between bands),
// when memory for the part cannot be had, or when the part lies outside the
// zoomed picture or the zoom is not positive.
QImage MakeZoomedPart(const platform::BandSource& picture, double zoom, const QRect& part,
                      const std::function<bool()>& keepGoing = {});

// The zoomed picture's size: the picture's times `zoom`, rounded up.
QSize ZoomedSizeOf(QSize picture, double zoom);

} // namespace docview
