#pragma once

#include "game/puzzle/clues.h"
#include "game/puzzle/solver/board_line.h"

namespace pixeltale {

// When the line's runs of known-filled cells already equal its clue, every undecided cell of it
// becomes known empty.
void MarkLineIfFinished(const Clue& clue, BoardLine line, KnowledgeGrid& knowledge);

}  // namespace pixeltale
