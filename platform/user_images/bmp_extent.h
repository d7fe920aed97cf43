#pragma once

#include <QByteArray>

namespace platform {

// Whether `bytes` start with a bitmap file header and info header whose
// pixel data lies wholly inside `bytes`: for uncompressed data every row of
// the claimed size, for run-length data the claimed data size. False for
// truncated files, for headers that are cut short and for compressions other
// than none, bit fields and run-length.
bool HoldsWholePixelData(const QByteArray& bytes);

} // namespace platform
