#pragma once

#include <cstdint>

#include "maze/maze_parameters.h"
#include "platform/framework/data_exchange.h"

namespace docview {

enum class ParameterField { Width, Height, Cols, Rows };

// Whether the generator can draw `value` in `field` (its bits taken as a
// signed number), with the fields before it as in `before`. The decision is
// CheckParameters', so the dialog and the core agree on the limits.
bool FieldAccepts(ParameterField field, std::uint32_t value, const maze::MazeParameters& before);

// The values `field` accepts, for the message that refuses the others. The
// rows' limit depends on the columns in `before`.
platform::UnsignedRange FieldRange(ParameterField field, const maze::MazeParameters& before);

} // namespace docview
