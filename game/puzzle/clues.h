#pragma once

#include <vector>

#include "game/puzzle/cell_grid.h"

namespace pixeltale {

// Run lengths of one line in line order, always closed by a terminating 0; a line without runs is [0, 0].
using Clue = std::vector<int>;

// bFilled lists the line's cells in line order (rows left to right, columns top to bottom).
Clue LineClue(const std::vector<bool>& bFilled);

// rows[y] for y from the bottom, each read left to right.
std::vector<Clue> RowClues(const CellGrid<bool>& solution);

// cols[x] for x from the left, each read top to bottom.
std::vector<Clue> ColumnClues(const CellGrid<bool>& solution);

struct BoardClues {
  std::vector<Clue> rows;  // rows[y], y from the bottom
  std::vector<Clue> cols;  // cols[x], x from the left
};

BoardClues CluesOf(const CellGrid<bool>& solution);

// The clue's block lengths: everything before its first 0.
std::vector<int> ClueBlocks(const Clue& clue);

}  // namespace pixeltale
