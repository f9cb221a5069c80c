#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/cell_grid.h"
#include "game/puzzle/clues.h"

namespace pixeltale {

// One puzzle of the common .non text format.
struct NonPuzzle {
  std::string title;
  int width = 0;
  int height = 0;
  BoardClues clues;                       // in board order: rows[y] with y from the bottom
  std::optional<CellGrid<bool>> goal;     // the intended picture, when the text gives one
};

// One puzzle of a text, or why it could not be read.
struct NonEntry {
  NonPuzzle puzzle;
  std::string error;  // empty when the puzzle was read
  int errorLine = 0;  // 1-based line of the text the error refers to
};

// Reads every puzzle of a text; lines holding only "====" separate the puzzles of a pack, and
// parts without any puzzle key are skipped. Unknown lines are ignored.
std::vector<NonEntry> ReadNonText(std::string_view text);

}  // namespace pixeltale
