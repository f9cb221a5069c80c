#pragma once

#include <cstdint>
#include <span>

#include "game/puzzle/clues.h"

namespace pixeltale {

// Whether the runs of known-filled cells of a line (Knowledge codes in line order) equal the clue's
// blocks; a line without any such run matches the clue without blocks. Such a line is finished: its
// undecided cells can only be empty.
bool FilledRunsMatchClue(const Clue& clue, std::span<const std::uint8_t> codes);

}  // namespace pixeltale
