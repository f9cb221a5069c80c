#pragma once

#include <cstdint>
#include <span>

#include "game/puzzle/clues.h"
#include "game/puzzle/solver/knowledge.h"

namespace pixeltale {

// Result codes written to m[p] besides a block index (>= 0).
inline constexpr int LineAlwaysEmpty = -1;
inline constexpr int LineUndetermined = -2;

// Solves one line. line holds the Knowledge codes in line order; m (same length) receives per position
// the block index when the cell is filled in every consistent arrangement (the block covering it in the
// last consistent arrangement of the enumeration order), LineAlwaysEmpty when it is empty in every one,
// else LineUndetermined. When no arrangement fits, every position is LineUndetermined. Returns the
// number of positions filled in every consistent arrangement (with none fitting: the known-filled ones).
using LineRoutine = int (*)(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m);

}  // namespace pixeltale
