#pragma once

#include <vector>

#include "game/puzzle/cell_grid.h"

namespace pixeltale {

// What one release of the pen does to one cell, in the order it happens.
enum class CellOp { FillFromSolution, FillFromDecoy, Unfill, Cross, Uncross, MarkWrong };
struct CellChange {
  int x, y;
  CellOp op;
  bool operator==(const CellChange&) const = default;
};

struct Cell {
  int x, y;
};

// The cells a release acts on, in drag order: the single current cell, or the run from the
// start cell along its row (left, right) or column (up, down) to the end, where an end of -100
// or 100 stands for the first or last cell. direction: 0 none, 1 left, 2 right, 3 up, 4 down.
std::vector<Cell> RunCells(Cell start, Cell end, int direction, int size);

// The changes of one release. codes are the board's cell codes, solution the picture's cells.
std::vector<CellChange> PlanPen(const CellGrid<int>& codes, const CellGrid<bool>& solution,
                                const std::vector<Cell>& cells, bool bSingle, bool bFillPen, bool bLifeMode);

// The code a cell has after a change.
int CodeAfter(CellOp op);

}  // namespace pixeltale
