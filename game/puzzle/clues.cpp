/*
 * Turns a solution grid into run-length clues: the row and column passes copy each line in reading
 * order and hand it to one counter, which adds the closing 0 that ClueBlocks searches for.
 */
#include "game/puzzle/clues.h"

#include <algorithm>

namespace pixeltale {

Clue LineClue(const std::vector<bool>& bFilled) {
  Clue clue;
  int run = 0;
  for (bool bCell : bFilled) {
    if (bCell) {
      ++run;
    } else if (run > 0) {
      clue.push_back(run);
      run = 0;
    }
  }
  // A run touching the line's end has no empty cell after it to store it: filled, filled, empty,
  // filled gives [2, 1, 0].
  if (run > 0) clue.push_back(run);
  if (clue.empty()) clue.push_back(0);
  clue.push_back(0);
  return clue;
}

std::vector<Clue> RowClues(const CellGrid<bool>& solution) {
  std::vector<Clue> rows;
  for (int y = 0; y < solution.Height(); ++y) {
    std::vector<bool> line;
    for (int x = 0; x < solution.Width(); ++x) line.push_back(solution.At(x, y));
    rows.push_back(LineClue(line));
  }
  return rows;
}

std::vector<Clue> ColumnClues(const CellGrid<bool>& solution) {
  std::vector<Clue> cols;
  for (int x = 0; x < solution.Width(); ++x) {
    std::vector<bool> line;
    // y counts from the bottom, so the walk starts at the highest y.
    for (int y = solution.Height() - 1; y >= 0; --y) line.push_back(solution.At(x, y));
    cols.push_back(LineClue(line));
  }
  return cols;
}

BoardClues CluesOf(const CellGrid<bool>& solution) {
  return {RowClues(solution), ColumnClues(solution)};
}

std::vector<int> ClueBlocks(const Clue& clue) {
  return {clue.begin(), std::find(clue.begin(), clue.end(), 0)};
}

}  // namespace pixeltale
