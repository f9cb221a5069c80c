#pragma once

#include "game/puzzle/solver/line_routine.h"

namespace pixeltale {

// Dynamic programming over positions and blocks, O(length x blocks); same results as the
// reference enumeration.
int FastLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m);

}  // namespace pixeltale
