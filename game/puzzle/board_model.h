#pragma once

#include <vector>

#include "game/puzzle/cell_grid.h"
#include "game/puzzle/clues.h"

namespace pixeltale {

// Cell codes of the board.
enum CellCode : int { kCellEmpty = 0, kCellFilled = 1, kCellCrossed = 2, kCellWrong = 3 };

// What the player has marked, the clues and which lines match the picture.
struct BoardModel {
  int size = 0;
  CellGrid<int> tileChecker;      // [x, y] cell codes
  std::vector<Clue> rows;         // rows[y], y from the bottom, terminated by 0
  std::vector<Clue> cols;         // cols[x], read top to bottom, terminated by 0
  std::vector<bool> rowCompleteCheckers;
  std::vector<bool> colCompleteCheckers;

  void InitializeTileChecker(int side) {
    size = side;
    tileChecker = CellGrid<int>(side, side, kCellEmpty);
    rows.assign(side, {});
    cols.assign(side, {});
    rowCompleteCheckers.assign(side, false);
    colCompleteCheckers.assign(side, false);
  }
};

}  // namespace pixeltale
