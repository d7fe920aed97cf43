/*
 * Decides whether one field of the maze parameters can take a value, by putting it into an
 * otherwise minimal set and asking maze::CheckParameters. FieldRange gives the matching bounds
 * separately, without that check, so a change of limits must reach both.
 */
#include "docview/parameter_limits.h"

#include <algorithm>
#include <limits>

namespace docview {
namespace {

// The smallest parameters that draw, so that a refusal can only come from
// the field under test.
maze::MazeParameters Candidate(ParameterField field, std::uint32_t value, const maze::MazeParameters& before) {
    maze::MazeParameters candidate{0, 0, 1, 1};
    // Values above 2147483647 turn negative here: 4294967295 is checked as -1.
    const auto bits = static_cast<std::int32_t>(value);
    switch (field) {
    case ParameterField::Width: candidate.m_nWidth = bits; break;
    case ParameterField::Height: candidate.m_nHeight = bits; break;
    case ParameterField::Cols: candidate.m_nCols = bits; break;
    case ParameterField::Rows:
        // Rows are tried with the real columns, because their limit depends on them.
        candidate.m_nCols = before.m_nCols;
        candidate.m_nRows = bits;
        break;
    }
    return candidate;
}

} // namespace

bool FieldAccepts(ParameterField field, std::uint32_t value, const maze::MazeParameters& before) {
    return maze::CheckParameters(Candidate(field, value, before)) == maze::ParameterError::None;
}

platform::UnsignedRange FieldRange(ParameterField field, const maze::MazeParameters& before) {
    constexpr auto kLargest = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    switch (field) {
    case ParameterField::Width:
    case ParameterField::Height: return {0, static_cast<std::uint32_t>(maze::kMaxSize)};
    case ParameterField::Cols: return {1, kLargest};
    case ParameterField::Rows: break;
    }
    // Keeps columns times rows within a signed 32-bit number: 1000 columns allow 2147483 rows.
    // Columns of zero or less count as 1, which avoids a division by zero.
    return {1, kLargest / static_cast<std::uint32_t>(std::max(1, before.m_nCols))};
}

} // namespace docview
