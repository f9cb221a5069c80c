/*
 * Plans what a pen release does to the board without changing it. RunCells turns the gesture into
 * a list of cells, PlanPen turns those cells and the current codes into ordered changes, and
 * CodeAfter gives the code each change leaves.
 */
#include "game/puzzle/fill_rules.h"

#include <algorithm>

#include "game/puzzle/board_model.h"

namespace pixeltale {

namespace {
// With size 10, -100 gives 0, 100 gives 9 and 12 is clamped to 9.
int Resolve(int coordinate, int size) {
  if (coordinate == -100) return 0;
  if (coordinate == 100) return size - 1;
  return std::clamp(coordinate, 0, size - 1);
}

std::vector<CellChange> PlanFill(const CellGrid<int>& codes, const CellGrid<bool>& solution,
                                 const std::vector<Cell>& cells, bool bSingle, bool bLifeMode) {
  std::vector<CellChange> changes;
  // With lives on, nothing is unfilled and cells already marked are passed over. If the solution
  // reads filled, empty, filled over three empty cells, the plan is one fill and one wrong mark,
  // and the third cell stays untouched.
  if (bLifeMode) {
    for (const Cell& c : cells) {
      if (codes.At(c.x, c.y) != kCellEmpty) continue;
      if (!solution.At(c.x, c.y)) {
        changes.push_back({c.x, c.y, CellOp::MarkWrong});
        break;  // a wrong fill ends the run
      }
      changes.push_back({c.x, c.y, CellOp::FillFromSolution});
    }
    return changes;
  }
  // A single cell toggles; a crossed or wrong one yields no change.
  if (bSingle) {
    const Cell& c = cells.front();
    int code = codes.At(c.x, c.y);
    if (code == kCellEmpty) changes.push_back({c.x, c.y, CellOp::FillFromDecoy});
    if (code == kCellFilled) changes.push_back({c.x, c.y, CellOp::Unfill});
    return changes;
  }
  for (const Cell& c : cells)
    if (codes.At(c.x, c.y) == kCellEmpty) changes.push_back({c.x, c.y, CellOp::FillFromDecoy});
  // Unfilling needs a run without empty cells, so a partly filled run is completed first.
  if (changes.empty())
    for (const Cell& c : cells)
      if (codes.At(c.x, c.y) == kCellFilled) changes.push_back({c.x, c.y, CellOp::Unfill});
  return changes;
}

std::vector<CellChange> PlanCross(const CellGrid<int>& codes, const std::vector<Cell>& cells) {
  std::vector<CellChange> changes;
  for (const Cell& c : cells)
    if (codes.At(c.x, c.y) == kCellEmpty) changes.push_back({c.x, c.y, CellOp::Cross});
  // Codes 2, 0, 2 get one cross in the middle; the same run again removes all three.
  if (changes.empty())
    for (const Cell& c : cells)
      if (codes.At(c.x, c.y) == kCellCrossed) changes.push_back({c.x, c.y, CellOp::Uncross});
  return changes;
}
}  // namespace

std::vector<Cell> RunCells(Cell start, Cell end, int direction, int size) {
  std::vector<Cell> cells;
  if (direction == 0) {
    cells.push_back({Resolve(end.x, size), Resolve(end.y, size)});
    return cells;
  }
  bool bRow = direction == 1 || direction == 2;
  int from = bRow ? start.x : start.y;
  int to = Resolve(bRow ? end.x : end.y, size);
  // The step follows the two indices, not the direction: start 7 with end -100 walks from 7 down
  // to 0, eight cells.
  int step = to >= from ? 1 : -1;
  for (int p = from;; p += step) {
    cells.push_back(bRow ? Cell{p, start.y} : Cell{start.x, p});
    if (p == to) break;
  }
  return cells;
}

std::vector<CellChange> PlanPen(const CellGrid<int>& codes, const CellGrid<bool>& solution,
                                const std::vector<Cell>& cells, bool bSingle, bool bFillPen, bool bLifeMode) {
  // PlanFill reads cells.front(), which needs at least one cell.
  if (cells.empty()) return {};
  return bFillPen ? PlanFill(codes, solution, cells, bSingle, bLifeMode) : PlanCross(codes, cells);
}

int CodeAfter(CellOp op) {
  switch (op) {
    case CellOp::FillFromSolution:
    case CellOp::FillFromDecoy: return kCellFilled;
    case CellOp::Cross: return kCellCrossed;
    case CellOp::MarkWrong: return kCellWrong;
    case CellOp::Unfill:
    case CellOp::Uncross: return kCellEmpty;
  }
  return kCellEmpty;
}

}  // namespace pixeltale
