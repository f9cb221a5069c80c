#pragma once

#include "game/puzzle/solver/line_routine.h"

namespace pixeltale {

// Enumerates every arrangement of the clue's blocks; defines the results the fast routine must match.
int ReferenceLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m);

}  // namespace pixeltale
