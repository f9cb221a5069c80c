#pragma once

#include "game/puzzle/solver/line_routine.h"

namespace pixeltale {

// Works out, block by block, the starts at which each block lies in some consistent arrangement, with all
// positions of a line handled at once as bits: O(blocks x log length) word operations, no allocation for
// lines of up to 63 cells. Same results as the reference enumeration.
int FastLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m);

}  // namespace pixeltale
