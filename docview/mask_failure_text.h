#pragma once

#include <QString>

#include "shape/mask.h"

namespace docview {

// The Chinese sentence for an outline that could not be had from `source`.
// `error` must not be None.
QString MaskFailureText(shape::MaskError error, const shape::MaskSource& source);

} // namespace docview
